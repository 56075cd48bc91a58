// Range and length checks of dialog data exchange.
#include "CDataValidation.h"
#include "AfxMessageBox.h"

namespace {

// Shows the message first and then calls Fail, which does not return, so a check that ends here
// never goes back to its caller.
[[noreturn]] void Refuse(CDataExchange* pDX, const CString& message)
{
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    pDX->Fail();
}

} // namespace

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minimum, UINT maximum)
{
    // Checks run only while saving from the controls; both bounds are inclusive, so 1 to 10
    // accepts 10 and refuses 11.
    if (!pDX->m_bSaveAndValidate || (value >= minimum && value <= maximum))
        return;
    CString message;
    message.Format("请输入一个介于 %u 和 %u 之间的整数。", minimum, maximum);
    Refuse(pDX, message);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars)
{
    if (!pDX->m_bSaveAndValidate || value.GetLength() <= maxChars)
        return;
    CString message;
    message.Format("请输入不超过 %d 个字符。", maxChars);
    Refuse(pDX, message);
}
