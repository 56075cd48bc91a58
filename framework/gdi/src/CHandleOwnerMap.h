// CHandleOwnerMap<HANDLE_TYPE, OWNER>: which wrapper owns a handle, for the
// whole process (a wrapper may be created on one thread and destroyed on
// another). The GDI objects and the device contexts each keep one. Internal
// to Framework.dll.
#pragma once

#include <windows.h>

#include <unordered_map>

template <class HANDLE_TYPE, class OWNER>
class CHandleOwnerMap {
public:
    // The process's map of this kind. It is never destroyed, so that wrappers
    // with static storage can unregister at any time during shutdown.
    static CHandleOwnerMap& Process()
    {
        static CHandleOwnerMap* map = new CHandleOwnerMap;
        return *map;
    }

    void Register(HANDLE_TYPE h, OWNER* owner)
    {
        AcquireSRWLockExclusive(&m_lock);
        m_owners[h] = owner;
        ReleaseSRWLockExclusive(&m_lock);
    }

    // Forgets h's owner if it is still owner: a later owner of the same
    // handle stays.
    void Unregister(HANDLE_TYPE h, OWNER* owner)
    {
        AcquireSRWLockExclusive(&m_lock);
        auto it = m_owners.find(h);
        if (it != m_owners.end() && it->second == owner)
            m_owners.erase(it);
        ReleaseSRWLockExclusive(&m_lock);
    }

    // NULL when no wrapper owns h.
    OWNER* LookUp(HANDLE_TYPE h) const
    {
        AcquireSRWLockShared(&m_lock);
        auto it = m_owners.find(h);
        OWNER* owner = it != m_owners.end() ? it->second : nullptr;
        ReleaseSRWLockShared(&m_lock);
        return owner;
    }

private:
    CHandleOwnerMap() = default;
    CHandleOwnerMap(const CHandleOwnerMap&) = delete;
    CHandleOwnerMap& operator=(const CHandleOwnerMap&) = delete;

    mutable SRWLOCK m_lock = SRWLOCK_INIT;
    std::unordered_map<HANDLE_TYPE, OWNER*> m_owners;
};
