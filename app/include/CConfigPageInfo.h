// CConfigPageInfo: what the configuration dialog needs to make one of its
// pages: the page's run-time class, its dialog template, its short name (the
// tree's entry) and its description (the header band's second line).
#pragma once

#include "CObject.h"
#include "CString.h"

class CConfigPageInfo : public CObject {
public:
    CConfigPageInfo(CRuntimeClass* pageClass, UINT templateId, const char* name, const char* description)
        : m_pageClass(pageClass), m_templateId(templateId), m_name(name), m_description(description)
    {
    }

    CRuntimeClass* m_pageClass;
    UINT m_templateId;
    CString m_name;
    CString m_description;
};
