// CADODataBase: OLE DB connection strings translated to ODBC ones.
#include "CADODataBase.h"

#include <utility>
#include <vector>

namespace {

// Rewrites an OLE DB connection string as the ODBC string of the matching driver. ParseOleDb
// splits the text into pairs with quotes and braces removed, TranslateConnectionString picks the
// attributes by provider, and AddOdbc writes each one back with the braces it needs. The pairs
// keep their order and duplicates, and lookups ignore case and take the first match. A string that
// is recognised neither by its provider nor by a Driver key is passed on unchanged.
typedef std::vector<std::pair<CString, CString>> KeyValues;

// Copies one character, both bytes of a double-byte one (whose second byte
// may look like a brace).
void CopyChar(CString& out, const char*& p)
{
    // The test of p[1] keeps a lone lead byte at the end of the text from carrying p past the
    // terminator. Callers must make sure that *p is not the terminator.
    if (CString::IsLeadByte(static_cast<unsigned char>(*p)) && p[1]) out += *p++;
    out += *p++;
}

// Splits "key=value;key=value": a value may be quoted with " or ' (the quote
// doubled inside it); blanks around unquoted keys and values do not count.
KeyValues ParseOleDb(const char* text)
{
    KeyValues pairs;
    // A null text is parsed like an empty one and gives no pairs.
    const char* p = text ? text : "";
    while (*p) {
        CString key;
        while (*p && *p != '=' && *p != ';') CopyChar(key, p);
        key.Trim();
        // A piece without "=" is dropped: in "abc;Server=x" only Server becomes a pair. Skipping
        // the semicolon guarantees that the loop moves on.
        if (*p != '=') {
            if (*p == ';') ++p;
            continue;
        }
        ++p;
        while (*p == ' ' || *p == '\t') ++p;
        CString value;
        if (*p == '"' || *p == '\'') {
            char quote = *p++;
            while (*p) {
                if (*p == quote) {
                    // A doubled quote stands for one quote and does not end the value, so 'it''s'
                    // is read as it's. A semicolon inside the quotes is plain text.
                    if (p[1] == quote) { value += quote; p += 2; continue; }
                    ++p;
                    break;
                }
                CopyChar(value, p);
            }
            while (*p && *p != ';') ++p;
        } else if (*p == '{') {
            // ODBC form: braces, a closing brace doubled inside.
            ++p;
            while (*p) {
                if (*p == '}') {
                    // In the same way {a}}b} is read as a}b. The outer braces are not kept;
                    // AddOdbc puts them back where they are needed.
                    if (p[1] == '}') { value += '}'; p += 2; continue; }
                    ++p;
                    break;
                }
                CopyChar(value, p);
            }
            while (*p && *p != ';') ++p;
        } else {
            while (*p && *p != ';') CopyChar(value, p);
            value.Trim();
        }
        if (*p == ';') ++p;
        // Text such as "=x" has an empty key. Its value is still read, so that p passes it, and is
        // then dropped.
        if (!key.IsEmpty()) pairs.emplace_back(key, value);
    }
    return pairs;
}

// A missing key and an empty value both give an empty text; Has tells them apart.
CString Find(const KeyValues& pairs, const char* key)
{
    for (const auto& pair : pairs)
        if (pair.first.CompareNoCase(key) == 0) return pair.second;
    return CString();
}

bool Has(const KeyValues& pairs, const char* key)
{
    for (const auto& pair : pairs)
        if (pair.first.CompareNoCase(key) == 0) return true;
    return false;
}

// One ODBC attribute; values that would end or open an attribute go in braces.
void AddOdbc(CString& out, const char* key, const CString& value)
{
    // The emptiness test must come before the look at the first and last characters, which an
    // empty value doesn't have.
    bool braces = value.FindOneOf(";{}=[]()\"'") >= 0 ||
                  (!value.IsEmpty() && (value[0] == ' ' || value[value.GetLength() - 1] == ' '));
    CString written = value;
    if (braces) {
        // The inner braces are doubled before the outer pair is added, or the closing brace would
        // be doubled too. The value a;b}c is written as {a;b}}c}.
        written.Replace("}", "}}");
        written = CString("{") + written + "}";
    }
    if (!out.IsEmpty()) out += ';';
    out += key;
    out += '=';
    out += written;
}

}  // namespace

CString CADODataBase::DriverName(DatabaseDriverKind kind)
{
    // Both tables are indexed by DatabaseDriverKind, so their order must follow the enum.
    static const char* const settings[DRIVER_KIND_COUNT] = {
        "VELLARY_ODBC_ACCESS", "VELLARY_ODBC_EXCEL", "VELLARY_ODBC_SQLSERVER", "VELLARY_ODBC_ORACLE",
        "VELLARY_ODBC_SYBASE"};
    static const char* const defaults[DRIVER_KIND_COUNT] = {
        "Microsoft Access Driver (*.mdb)", "Microsoft Excel Driver (*.xls)", "SQL Server",
        "Microsoft ODBC for Oracle", "sybase system 11"};
    if (kind < 0 || kind >= DRIVER_KIND_COUNT) return CString();
    wchar_t value[256];
    DWORD length = ::GetEnvironmentVariableW(CString(settings[kind]).ToWide().c_str(), value, 256);
    // The call returns 0 for an unset variable and the needed size, which is above 255, when the
    // value doesn't fit. In both cases the default name is used.
    if (length > 0 && length < 256) return CString::FromWide(value, static_cast<int>(length));
    return CString(defaults[kind]);
}

CString CADODataBase::TranslateConnectionString(const char* connectionString)
{
    KeyValues pairs = ParseOleDb(connectionString);
    CString provider = Find(pairs, "Provider");
    CString out;
    if (provider.CompareNoCase("Microsoft.Jet.OLEDB.4.0") == 0) {
        // One Jet provider serves two drivers; the word "Excel" in the extended properties
        // decides. With no setting made, "Data Source=C:\a.mdb" without that word gives
        // "Driver={Microsoft Access Driver (*.mdb)};DBQ=C:\a.mdb".
        bool excel = Find(pairs, "Extended Properties").Find("Excel") >= 0;
        AddOdbc(out, "Driver", DriverName(excel ? DRIVER_EXCEL : DRIVER_ACCESS));
        AddOdbc(out, "DBQ", Find(pairs, "Data Source"));
        CString password = Find(pairs, "Jet OLEDB:Database Password");
        if (!password.IsEmpty()) AddOdbc(out, "PWD", password);
        return out;
    }
    if (provider.CompareNoCase("sqloledb") == 0) {
        AddOdbc(out, "Driver", DriverName(DRIVER_SQLSERVER));
        AddOdbc(out, "Server", Find(pairs, "Data Source"));
        AddOdbc(out, "Database", Find(pairs, "Database"));
        // Windows authentication replaces the name and password, so UID and PWD are not taken from
        // the string in that case.
        if (Find(pairs, "Integrated Security").CompareNoCase("SSPI") == 0) {
            AddOdbc(out, "Trusted_Connection", "Yes");
        } else {
            AddOdbc(out, "UID", Find(pairs, "User id"));
            AddOdbc(out, "PWD", Find(pairs, "Password"));
        }
        return out;
    }
    if (provider.CompareNoCase("MSDAORA") == 0) {
        AddOdbc(out, "Driver", DriverName(DRIVER_ORACLE));
        AddOdbc(out, "Server", Find(pairs, "Data Source"));
        AddOdbc(out, "UID", Find(pairs, "User ID"));
        AddOdbc(out, "PWD", Find(pairs, "Password"));
        return out;
    }
    // Driver is looked for only when no provider is named; a string with an unknown provider goes
    // to the last return.
    if (provider.IsEmpty() && Has(pairs, "Driver")) {
        // An ODBC string: its driver may be renamed by the setting.
        for (const auto& pair : pairs) {
            // Only this one driver name is replaced; other drivers and the remaining attributes
            // are written back in their order.
            if (pair.first.CompareNoCase("Driver") == 0 && pair.second.CompareNoCase("sybase system 11") == 0)
                AddOdbc(out, "Driver", DriverName(DRIVER_SYBASE));
            else
                AddOdbc(out, pair.first, pair.second);
        }
        return out;
    }
    return CString(connectionString);
}
