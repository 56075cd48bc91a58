// CADODataBase: OLE DB connection strings translated to ODBC ones.
#include "CADODataBase.h"
#include "SecretText.h"

#include <algorithm>
#include <cstring>

#include <string>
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
    const char* p = text ? text : "";
    while (*p) {
        CString key;
        while (*p && *p != '=' && *p != ';') CopyChar(key, p);
        key.Trim();
        if (*p != '=') {
            if (*p == ';') ++p;
            continue;
        }
        ++p;
        while (*p == ' ' || *p == '\t') ++p;
        CString value;
        // A value may be a password: one block, no outgrown copies.
        ReserveText(value, static_cast<int>(std::strlen(p)));
        if (*p == '"' || *p == '\'') {
            char quote = *p++;
            while (*p) {
                if (*p == quote) {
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
        if (!key.IsEmpty()) pairs.emplace_back(key, value);
        WipeText(value);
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
    bool braces = value.FindOneOf(";{}=[]()\"'") >= 0 ||
                  (!value.IsEmpty() && (value[0] == ' ' || value[value.GetLength() - 1] == ' '));
    CString written;
    // One block for the value as written (it may be a password, wiped below).
    ReserveText(written, value.GetLength() * 2 + 2);
    if (braces) written += '{';
    for (int i = 0; i < value.GetLength(); ++i) {
        written += value[i];
        if (braces && value[i] == '}') written += '}';
    }
    if (braces) written += '}';
    if (!out.IsEmpty()) out += ';';
    out += key;
    out += '=';
    out += written;
    WipeText(written);
}

}  // namespace

namespace {

const char* const kDriverSettings[DRIVER_KIND_COUNT] = {"Access", "Excel", "SQLite", "SqlServer", "Oracle", "Sybase"};
const char* const kDefaultDrivers[DRIVER_KIND_COUNT] = {
    "Microsoft Access Driver (*.mdb)", "Microsoft Excel Driver (*.xls)", "SQLite3 ODBC Driver", "SQL Server",
    "Microsoft ODBC for Oracle", "sybase system 11"};

CString& SetDriver(DatabaseDriverKind kind)
{
    static CString names[DRIVER_KIND_COUNT];
    return names[kind];
}

bool ValidKind(DatabaseDriverKind kind) { return kind >= 0 && kind < DRIVER_KIND_COUNT; }

// The values of a parsed string may hold a password.
void WipePairs(KeyValues& pairs)
{
    for (auto& pair : pairs) WipeText(pair.second);
}

// "host,port" (SQL Server's form) as the ODBC attributes Server and Port.
void AddServer(CString& out, const CString& server)
{
    int comma = server.ReverseFind(',');
    CString port = comma >= 0 ? server.Mid(comma + 1) : CString();
    port.Trim();
    bool digits = !port.IsEmpty();
    for (int i = 0; i < port.GetLength(); ++i) digits = digits && port[i] >= '0' && port[i] <= '9';
    if (!digits) {
        AddOdbc(out, "Server", server);
        return;
    }
    CString host = server.Left(comma);
    host.Trim();
    AddOdbc(out, "Server", host);
    AddOdbc(out, "Port", port);
}

}  // namespace

const char* CADODataBase::DriverSettingName(DatabaseDriverKind kind)
{
    return ValidKind(kind) ? kDriverSettings[kind] : "";
}

CString CADODataBase::DefaultDriverName(DatabaseDriverKind kind)
{
    return ValidKind(kind) ? CString(kDefaultDrivers[kind]) : CString();
}

void CADODataBase::SetDriverName(DatabaseDriverKind kind, const CString& name)
{
    if (ValidKind(kind)) SetDriver(kind) = name;
}

CString CADODataBase::DriverName(DatabaseDriverKind kind)
{
    if (!ValidKind(kind)) return CString();
    return SetDriver(kind).IsEmpty() ? DefaultDriverName(kind) : SetDriver(kind);
}

DatabaseDriverKind CADODataBase::FileDriverKind(const CString& path)
{
    int dot = path.ReverseFind('.');
    int slash = (std::max)(path.ReverseFind('\\'), path.ReverseFind('/'));
    CString extension = dot > slash ? path.Mid(dot + 1) : CString();
    if (extension.CompareNoCase("xls") == 0) return DRIVER_EXCEL;
    for (const char* sqlite : {"db", "sqlite", "sqlite3"})
        if (extension.CompareNoCase(sqlite) == 0) return DRIVER_SQLITE;
    return DRIVER_ACCESS;
}

CString CADODataBase::DriverFilePath(const CString& path)
{
    // Wine's odbc32 hands the string to the host's drivers, which open Unix paths.
    typedef char* (CDECL * UnixFileName)(const wchar_t*);
    static UnixFileName toUnix = reinterpret_cast<UnixFileName>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!toUnix || path.IsEmpty()) return path;
    char* unixPath = toUnix(path.ToWide().c_str());
    if (!unixPath) return path;
    // The host's paths are UTF-8, not code page 936: the one conversion of its own here.
    int length = ::MultiByteToWideChar(CP_UTF8, 0, unixPath, -1, nullptr, 0);
    std::wstring wide(length > 0 ? length : 0, L'\0');
    if (length > 0) ::MultiByteToWideChar(CP_UTF8, 0, unixPath, -1, &wide[0], length);
    ::HeapFree(::GetProcessHeap(), 0, unixPath);
    return CString::FromWide(wide.c_str());
}

CString CADODataBase::TranslateConnectionString(const char* connectionString, CString* file)
{
    if (file) file->Empty();
    KeyValues pairs = ParseOleDb(connectionString);
    struct PairsWiper {
        KeyValues& pairs;
        ~PairsWiper() { WipePairs(pairs); }
    } wipePairs{pairs};
    CString provider = Find(pairs, "Provider");
    CString out;
    // Room for everything at once: no growth leaves a copy of a password behind.
    ReserveText(out, static_cast<int>(std::strlen(connectionString ? connectionString : "")) * 2 + 1024);
    if (provider.CompareNoCase("Microsoft.Jet.OLEDB.4.0") == 0) {
        CString path = Find(pairs, "Data Source");
        // The extension chooses the driver; Jet's Excel property names .xls files too.
        DatabaseDriverKind kind = FileDriverKind(path);
        if (kind == DRIVER_ACCESS && Find(pairs, "Extended Properties").Find("Excel") >= 0) kind = DRIVER_EXCEL;
        AddOdbc(out, "Driver", DriverName(kind));
        // The SQLite driver names its file "Database"; the Access and Excel drivers "DBQ".
        AddOdbc(out, kind == DRIVER_SQLITE ? "Database" : "DBQ", DriverFilePath(path));
        CString secret = Find(pairs, "Jet OLEDB:Database Password");
        if (!secret.IsEmpty()) AddOdbc(out, "PWD", secret);
        WipeText(secret);
        if (file) *file = path;
        return out;
    }
    if (provider.CompareNoCase("sqloledb") == 0) {
        AddOdbc(out, "Driver", DriverName(DRIVER_SQLSERVER));
        AddServer(out, Find(pairs, "Data Source"));
        AddOdbc(out, "Database", Find(pairs, "Database"));
        if (Find(pairs, "Integrated Security").CompareNoCase("SSPI") == 0) {
            AddOdbc(out, "Trusted_Connection", "Yes");
        } else {
            CString secret = Find(pairs, "Password");
            AddOdbc(out, "UID", Find(pairs, "User id"));
            AddOdbc(out, "PWD", secret);
            WipeText(secret);
        }
        return out;
    }
    if (provider.CompareNoCase("MSDAORA") == 0) {
        CString secret = Find(pairs, "Password");
        AddOdbc(out, "Driver", DriverName(DRIVER_ORACLE));
        AddOdbc(out, "Server", Find(pairs, "Data Source"));
        AddOdbc(out, "UID", Find(pairs, "User ID"));
        AddOdbc(out, "PWD", secret);
        WipeText(secret);
        return out;
    }
    if (provider.IsEmpty() && Has(pairs, "Driver")) {
        // An ODBC string: the Sybase driver may be renamed by the setting;
        // another driver (FreeTDS) then names the server "Server", not "Srvr".
        bool sybase = Find(pairs, "Driver").CompareNoCase(DefaultDriverName(DRIVER_SYBASE)) == 0;
        bool renamed = sybase && DriverName(DRIVER_SYBASE).CompareNoCase(DefaultDriverName(DRIVER_SYBASE)) != 0;
        for (const auto& pair : pairs) {
            if (sybase && pair.first.CompareNoCase("Driver") == 0)
                AddOdbc(out, "Driver", DriverName(DRIVER_SYBASE));
            else if (renamed && pair.first.CompareNoCase("Srvr") == 0)
                AddServer(out, pair.second);
            else
                AddOdbc(out, pair.first, pair.second);
        }
        return out;
    }
    return CString(connectionString);
}
