// CCutTextTip: one tool over the text under the mouse, active only while
// that text is cut.
#include "CCutTextTip.h"

#include <commctrl.h>

namespace {
const int kTipMaxWidth = 640;   // long texts wrap

TTTOOLINFOW Tool(HWND control)
{
    TTTOOLINFOW tool = {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = control;
    tool.uId = CCutTextTip::kTool;
    return tool;
}
} // namespace

CCutTextTip::~CCutTextTip()
{
    if (m_tip != NULL && ::IsWindow(m_tip))
        ::DestroyWindow(m_tip);
}

void CCutTextTip::Point(HWND control, const RECT& rect, const CString& text, bool cut)
{
    if (m_tip != NULL && !::IsWindow(m_tip))
        m_tip = NULL;   // went with the window that owned it
    if (cut && m_tip == NULL) {
        INITCOMMONCONTROLSEX init = {sizeof(init), ICC_WIN95_CLASSES};   // the tool tip class
        ::InitCommonControlsEx(&init);
        m_tip = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, NULL, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, control, NULL,
                                  ::GetModuleHandleW(NULL), NULL);
        if (m_tip == NULL)
            return;
        TTTOOLINFOW tool = Tool(control);
        tool.lpszText = const_cast<LPWSTR>(L"");
        ::SendMessageW(m_tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        ::SendMessageW(m_tip, TTM_SETMAXTIPWIDTH, 0, kTipMaxWidth);
    }
    if (m_tip == NULL)
        return;
    ::SendMessageW(m_tip, TTM_POP, 0, 0);
    TTTOOLINFOW tool = Tool(control);
    m_text = cut ? text.ToWide() : std::wstring();
    tool.rect = cut ? rect : RECT{0, 0, 0, 0};
    ::SendMessageW(m_tip, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
    tool.lpszText = const_cast<LPWSTR>(m_text.c_str());
    ::SendMessageW(m_tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    ::SendMessageW(m_tip, TTM_ACTIVATE, cut ? TRUE : FALSE, 0);
}

void CCutTextTip::Clear(HWND control)
{
    if (m_tip != NULL)
        Point(control, RECT{0, 0, 0, 0}, CString(), false);
}

void CCutTextTip::Relay(const MSG& message)
{
    if (m_tip != NULL)
        ::SendMessageW(m_tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message));
}
