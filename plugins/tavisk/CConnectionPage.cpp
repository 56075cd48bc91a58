// CConnectionPage: the pages' password exchange.
#include "CConnectionPage.h"

#include "CDataExchange.h"
#include "SecretText.h"

#include <vector>

void CConnectionPage::DDX_Password(CDataExchange* pDX, int nIDC, CString& value)
{
    if (!pDX->m_bSaveAndValidate) {
        DDX_Text(pDX, nIDC, value);
        return;
    }
    HWND edit = pDX->PrepareEditCtrl(nIDC);
    int length = ::GetWindowTextLengthW(edit);
    std::vector<wchar_t> wide(static_cast<size_t>(length) + 1, L'\0');
    ::GetWindowTextW(edit, wide.data(), length + 1);
    WipeText(value);
    // The converted text moves into the member; the wide buffer is wiped.
    value = CString::FromWide(wide.data());
    WipeText(wide);
}
