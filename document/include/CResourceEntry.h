// CResourceEntry: one file embedded in the picture store, byte for byte, under
// the name "resource://" followed by the path it was read from.
#pragma once

#include "CString.h"

class CResourceEntry {
public:
    // Takes ownership of data (allocated with new[], length bytes; NULL when
    // length is 0).
    CResourceEntry(const CString& name, BYTE* data, int length);
    ~CResourceEntry();

    CString m_name;      // the store's key
    int m_length;        // number of bytes
    BYTE* m_data;        // the file's bytes, owned

    // Differs for every entry made during the run, so a holder of a decoded
    // copy can tell that a name now stands for other bytes even when the new
    // buffer happens to reuse the old one's address.
    const unsigned m_stamp;

private:
    CResourceEntry(const CResourceEntry&) = delete;
    CResourceEntry& operator=(const CResourceEntry&) = delete;
};
