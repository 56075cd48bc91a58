/*
 * Pairs a name with a byte array it owns, numbering entries as created.
 */
#include "CResourceEntry.h"

namespace {
unsigned g_nextEntryStamp = 1;
}

CResourceEntry::CResourceEntry(const CString& name, BYTE* data, int length)
    : m_name(name), m_length(length), m_data(data), m_stamp(g_nextEntryStamp++)
{
}

CResourceEntry::~CResourceEntry()
{
    delete[] m_data;
}
