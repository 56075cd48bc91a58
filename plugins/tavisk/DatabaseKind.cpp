// Connection strings and identifier quoting by database kind.
#include "DatabaseKind.h"

#include "SecretText.h"

namespace {

// value as it is when it holds none of specials and no blank at either end;
// else between open and close, close doubled inside.
CString QuotedValue(const CString& value, const char* specials, char open, char close)
{
    // An empty value counts as plain; the IsEmpty test also keeps the two index reads off an empty
    // string.
    bool plain = value.FindOneOf(specials) < 0 &&
                 (value.IsEmpty() || (value[0] != ' ' && value[value.GetLength() - 1] != ' '));
    if (plain) return value;
    CString quoted = value;
    // Doubling comes before wrapping, or the outer closing mark would be doubled too: with braces,
    // a}b becomes {a}}b}.
    quoted.Replace(CString(close), CString(close) + close);
    return CString(open) + quoted + close;
}

}  // namespace

CString OleDbValue(const CString& value)
{
    // A value opening with a brace would read as an ODBC braced value.
    if (!value.IsEmpty() && value[0] == '{') {
        // The brace isn't among the specials passed below, so this case quotes by itself: {a"b
        // becomes "{a""b".
        CString quoted = value;
        quoted.Replace("\"", "\"\"");
        return CString("\"") + quoted + "\"";
    }
    return QuotedValue(value, ";\"'=", '"', '"');
}

CString OdbcValue(const CString& value)
{
    return QuotedValue(value, ";{}=", '{', '}');
}

CString AccessConnectionString(const CString& file, const CString& password)
{
    // The password's quoted form has a name so that it can be wiped after Format has copied it.
    CString secret = OleDbValue(password);
    CString text;
    text.Format("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%s;Persist Security Info=False;Jet OLEDB:Database Password=%s ;",
                OleDbValue(file).GetString(), secret.GetString());
    WipeText(secret);
    // The ending is compared without case, so "book.XLS" also gets the Excel property; Right(3) is
    // taken only from names of three or more characters.
    if (file.GetLength() >= 3 && file.Right(3).CompareNoCase("xls") == 0) text += "Extended Properties=\"Excel 8.0;\"";
    return text;
}

CString SqlServerConnectionString(const CString& server, const CString& database, const CString& user,
                                  const CString& password, BOOL windowsAuth)
{
    CString text;
    // With Windows authentication, user and password are ignored and no copy of the password is
    // made.
    if (windowsAuth) {
        text.Format("provider=sqloledb;Data Source=%s;Database=%s;Integrated Security=SSPI;", OleDbValue(server).GetString(),
                    OleDbValue(database).GetString());
        return text;
    }
    CString secret = OleDbValue(password);
    text.Format("provider=sqloledb;User id=%s;Password=%s;Data Source=%s;Database=%s", OleDbValue(user).GetString(),
                secret.GetString(), OleDbValue(server).GetString(), OleDbValue(database).GetString());
    WipeText(secret);
    return text;
}

CString OracleConnectionString(const CString& user, const CString& password, const CString& service)
{
    CString secret = OleDbValue(password);
    CString text;
    text.Format("Provider=MSDAORA;User ID=%s;Password=%s;Data Source=%s;Persist Security Info=False",
                OleDbValue(user).GetString(), secret.GetString(), OleDbValue(service).GetString());
    WipeText(secret);
    return text;
}

CString SybaseConnectionString(const CString& user, const CString& password, const CString& server)
{
    // This string names an ODBC driver, so its values are quoted with braces: a;b becomes {a;b}.
    CString secret = OdbcValue(password);
    CString text;
    text.Format("Driver={sybase system 11};Uid=%s;Pwd=%s;Srvr=%s;", OdbcValue(user).GetString(), secret.GetString(),
                OdbcValue(server).GetString());
    WipeText(secret);
    return text;
}

BOOL QuoteIdentifier(const CString& name, int kind, CString& quoted)
{
    if (name.IsEmpty()) return FALSE;
    // Without the cast, a signed char of 0x80 or above, as in a double-byte character, would be
    // negative and count as a control character.
    for (int i = 0; i < name.GetLength(); ++i)
        if (static_cast<unsigned char>(name[i]) < 0x20) return FALSE;
    // From here the name is accepted; a refused name leaves quoted untouched. For example, a]b
    // becomes [a]]b], or "a]b" for Oracle.
    CString inner = name;
    if (kind == KIND_ORACLE) {
        inner.Replace("\"", "\"\"");
        quoted = CString("\"") + inner + "\"";
    } else {
        inner.Replace("]", "]]");
        quoted = CString("[") + inner + "]";
    }
    return TRUE;
}
