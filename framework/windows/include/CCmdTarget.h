// CCmdTarget: an object that receives commands through a message map.
//
// A message map is a static table of entries, one per handled message,
// command or notification; each entry names its handler and tags the
// handler's signature so that the dispatcher can call it with the right
// arguments. A class's map is searched first, then its base class's map, up to
// CCmdTarget's (empty) map.
//
//     class CMyWnd : public CWnd {
//         afx_msg void OnFileOpen();
//         DECLARE_MESSAGE_MAP()
//     };
//     BEGIN_MESSAGE_MAP(CMyWnd, CWnd)
//         ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
//     END_MESSAGE_MAP()
//
// The window-message entries (ON_WM_xxx, ON_MESSAGE, ON_BN_CLICKED, ...) are
// declared in CWnd.h.
#pragma once

#include "CObject.h"
#include <commctrl.h>
#include <cstring>

class CCmdTarget;
class CCmdUI;
class CWnd;

#define afx_msg

typedef void (CCmdTarget::*AFX_PMSG)();

// Converts between pointer-to-member-function types of the same size. The
// dispatcher converts back to the exact type that the entry was made from.
template <class To, class From>
inline To AfxMemberCast(From from)
{
    static_assert(sizeof(To) == sizeof(From), "member function pointers differ in size");
    To to;
    std::memcpy(&to, &from, sizeof(to));
    return to;
}

// Handler signatures. The letters after AfxSig_ spell the return type and the
// arguments: v void, b BOOL, i int, l LRESULT, u UINT, w UINT/WPARAM, ...
enum AfxSig : UINT_PTR {
    AfxSig_end = 0,
    // Commands and notifications (CCmdTarget members)
    AfxSigCmd_v,            // void ()
    AfxSigCmd_b,            // BOOL ()                      reflected _EX entries
    AfxSigCmd_RANGE,        // void (UINT id)
    AfxSigCmdUI,            // void (CCmdUI*)
    AfxSigNotify_v,         // void (NMHDR*, LRESULT*)
    AfxSigNotify_b,         // BOOL (NMHDR*, LRESULT*)      reflected _EX entries
    AfxSigNotify_RANGE,     // void (UINT id, NMHDR*, LRESULT*)
    AfxSigCmd_EX,           // BOOL (UINT id)               FALSE: routing goes on
    // Window messages (CWnd members)
    AfxSig_lwl,             // LRESULT (WPARAM, LPARAM)
    AfxSig_v,               // void ()
    AfxSig_is,              // int (LPCREATESTRUCT)
    AfxSig_vwii,            // void (UINT, int, int)
    AfxSig_vii,             // void (int, int)
    AfxSig_bD,              // BOOL (CDC*)
    AfxSig_vwp,             // void (UINT, CPoint)
    AfxSig_bwsp,            // BOOL (UINT, short, CPoint)
    AfxSig_vwww,            // void (UINT, UINT, UINT)
    AfxSig_vW,              // void (CWnd*)
    AfxSig_vt,              // void (UINT_PTR)
    AfxSig_vwwScroll,       // void (UINT, UINT, CScrollBar*)
    AfxSig_vwwW,            // void (UINT, UINT, CWnd*)
    AfxSig_bWww,            // BOOL (CWnd*, UINT, UINT)
    AfxSig_hDWu,            // HBRUSH (CDC*, CWnd*, UINT)
    AfxSig_hDu,             // HBRUSH (CDC*, UINT)          reflected WM_CTLCOLOR
    AfxSig_u,               // UINT ()
    AfxSig_vbw,             // void (BOOL, UINT)
    AfxSig_lp,              // LRESULT (CPoint)
    AfxSig_vWp,             // void (CWnd*, CPoint)
    AfxSig_vHDROP,          // void (HDROP)
    AfxSig_vOWNERDRAW,      // void (int, LPDRAWITEMSTRUCT)
    AfxSig_vMEASUREITEM,    // void (int, LPMEASUREITEMSTRUCT)
    AfxSig_vwl,             // void (UINT, LPARAM)          WM_SYSCOMMAND
    AfxSig_vPOS,            // void (WINDOWPOS*)
    AfxSig_vMINMAX,         // void (MINMAXINFO*)
    AfxSig_vCALCSIZE,       // void (BOOL, NCCALCSIZE_PARAMS*)
    AfxSig_vwWb,            // void (UINT, CWnd*, BOOL)     WM_ACTIVATE
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;      // WM_xxx; WM_COMMAND / WM_NOTIFY (+ WM_REFLECT_BASE)
    UINT nCode;         // control or notification code
    UINT nID;           // first control or command id
    UINT nLastID;       // last id of a range (== nID otherwise)
    UINT_PTR nSig;      // AfxSig
    AFX_PMSG pfn;       // handler
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Command codes passed to OnCmdMsg. A WM_COMMAND from a menu, an accelerator
// or a button click has code CN_COMMAND (0 == BN_CLICKED); a control
// notification passes its notification code; a WM_NOTIFY passes
// MAKELONG(code, WM_NOTIFY) and the AFX_NOTIFY as pExtra; the reflected forms
// add WM_REFLECT_BASE to the message in the high word.
#define CN_COMMAND              0
#define CN_UPDATE_COMMAND_UI    ((UINT)(-1))
#define WM_REFLECT_BASE         0xBC00

struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// Filled by OnCmdMsg instead of calling the handler (a query whether a command
// has a handler at all).
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    AFX_PMSG pmf;
};

class FX_API CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget();
    ~CCmdTarget() override;

    // Looks nID/nCode up in this object's message maps and calls the handler.
    // TRUE when a handler took it. Frames override this to pass commands on
    // to other targets.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The entry matching a window message (nCode and nID 0), searching the
    // maps from the most derived class down; NULL when none.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage) const;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // Finds an entry with message, code and an id inside its range.
    static const AFX_MSGMAP_ENTRY* FindEntry(const AFX_MSGMAP_ENTRY* entries, UINT nMessage,
                                             UINT nCode, UINT nID);
    static BOOL DispatchCmdMsg(CCmdTarget* target, UINT nID, int nCode, AFX_PMSG pfn,
                               void* pExtra, UINT_PTR nSig, AFX_CMDHANDLERINFO* pHandlerInfo);
};

#define DECLARE_MESSAGE_MAP() \
protected: \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() \
    { \
        typedef theClass ThisClass; \
        typedef baseClass TheBaseClass; \
        static_assert(sizeof(ThisClass) != 0, "message map of a complete class"); \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP() \
            { 0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0 } \
        }; \
        static const AFX_MSGMAP messageMap = { &TheBaseClass::GetThisMessageMap, &_messageEntries[0] }; \
        return &messageMap; \
    }

// Command entries (usable in any CCmdTarget's map).
#define ON_COMMAND(id, memberFxn) \
    { WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), AfxSigCmd_v, \
      static_cast<AFX_PMSG>(static_cast<void (CCmdTarget::*)()>(&ThisClass::memberFxn)) },

#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    { WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), AfxSigCmd_RANGE, \
      AfxMemberCast<AFX_PMSG>(static_cast<void (CCmdTarget::*)(UINT)>(&ThisClass::memberFxn)) },

// A command handler that may pass the command on: BOOL handler(UINT id)
// answers FALSE to let the next command target see it.
#define ON_COMMAND_EX(id, memberFxn) \
    { WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), AfxSigCmd_EX, \
      AfxMemberCast<AFX_PMSG>(static_cast<BOOL (CCmdTarget::*)(UINT)>(&ThisClass::memberFxn)) },

#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) \
    { WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), AfxSigCmd_EX, \
      AfxMemberCast<AFX_PMSG>(static_cast<BOOL (CCmdTarget::*)(UINT)>(&ThisClass::memberFxn)) },

#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    { WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(id), AfxSigCmdUI, \
      AfxMemberCast<AFX_PMSG>(static_cast<void (CCmdTarget::*)(CCmdUI*)>(&ThisClass::memberFxn)) },

#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
    { WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(idLast), AfxSigCmdUI, \
      AfxMemberCast<AFX_PMSG>(static_cast<void (CCmdTarget::*)(CCmdUI*)>(&ThisClass::memberFxn)) },

// A control notification carried by WM_COMMAND (handler void ()).
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
    { WM_COMMAND, (UINT)(wNotifyCode), (UINT)(id), (UINT)(id), AfxSigCmd_v, \
      static_cast<AFX_PMSG>(static_cast<void (CCmdTarget::*)()>(&ThisClass::memberFxn)) },

#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn) \
    { WM_COMMAND, (UINT)(wNotifyCode), (UINT)(id), (UINT)(idLast), AfxSigCmd_RANGE, \
      AfxMemberCast<AFX_PMSG>(static_cast<void (CCmdTarget::*)(UINT)>(&ThisClass::memberFxn)) },

// WM_NOTIFY from a child control (handler void (NMHDR*, LRESULT*)).
#define ON_NOTIFY(wNotifyCode, id, memberFxn) \
    { WM_NOTIFY, (UINT)(wNotifyCode), (UINT)(id), (UINT)(id), AfxSigNotify_v, \
      AfxMemberCast<AFX_PMSG>(static_cast<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(&ThisClass::memberFxn)) },

#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn) \
    { WM_NOTIFY, (UINT)(wNotifyCode), (UINT)(id), (UINT)(idLast), AfxSigNotify_RANGE, \
      AfxMemberCast<AFX_PMSG>(static_cast<void (CCmdTarget::*)(UINT, NMHDR*, LRESULT*)>(&ThisClass::memberFxn)) },

// Reflected notifications, in the control's own map: the control handles the
// notification that it sent to its parent. The plain forms stop it there;
// the _EX forms return FALSE to let the parent see it too.
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn) \
    { WM_REFLECT_BASE + WM_NOTIFY, (UINT)(wNotifyCode), 0, 0, AfxSigNotify_v, \
      AfxMemberCast<AFX_PMSG>(static_cast<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(&ThisClass::memberFxn)) },

#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn) \
    { WM_REFLECT_BASE + WM_NOTIFY, (UINT)(wNotifyCode), 0, 0, AfxSigNotify_b, \
      AfxMemberCast<AFX_PMSG>(static_cast<BOOL (CCmdTarget::*)(NMHDR*, LRESULT*)>(&ThisClass::memberFxn)) },

#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn) \
    { WM_REFLECT_BASE + WM_COMMAND, (UINT)(wNotifyCode), 0, 0, AfxSigCmd_v, \
      static_cast<AFX_PMSG>(static_cast<void (CCmdTarget::*)()>(&ThisClass::memberFxn)) },

#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn) \
    { WM_REFLECT_BASE + WM_COMMAND, (UINT)(wNotifyCode), 0, 0, AfxSigCmd_b, \
      AfxMemberCast<AFX_PMSG>(static_cast<BOOL (CCmdTarget::*)()>(&ThisClass::memberFxn)) },
