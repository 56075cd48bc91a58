// CTextImportDlg: the fields of one line, by the rules of CTextFileRecords.
#include "CTextImportDlg.h"
#include "CTextFileRecords.h"

CString CTextImportDlg::GetField(const CString& line, int index, const CString& separators)
{
    std::vector<CString> fields = CTextFileRecords::Split(line, separators);
    if (index < 0 || index >= static_cast<int>(fields.size()))
        return CString();
    return fields[index];
}

int CTextImportDlg::CountFields(const CString& line, const CString& separators)
{
    int count = static_cast<int>(CTextFileRecords::Split(line, separators).size());
    return count > 0 ? count : 1;
}
