// The binding contract as a person meets it on an item's page: choosing
// "2 动态表格" binds the item (1), choosing it again changes nothing (0),
// choosing "1 静态数据" asks first: No keeps the binding (0), Yes unbinds (2).
#pragma once

#include "AfxMessageBox.h"
#include "COptionTreeComboRow.h"

#include <gtest/gtest.h>

namespace binding_contract {

inline UINT& Answer() { static UINT answer = IDYES; return answer; }
inline int& Asked() { static int asked = 0; return asked; }
inline int Reply(const CString&, UINT) { ++Asked(); return static_cast<int>(Answer()); }

// source is the page's "数据来源" row of a static item.
template <class Item>
void Check(Item& item, COptionTreeComboRow* source)
{
    ASSERT_NE(nullptr, source);
    AFX_MESSAGEBOX_HOOK old = AfxSetMessageBoxHook(Reply);
    Asked() = 0;

    source->SetCurSel(1);
    EXPECT_EQ(1, item.OnPropertyChanged(source));          // now reads from the table
    EXPECT_EQ(DATA_SOURCE_TABLE, item.m_dataSource);
    EXPECT_EQ(0, item.OnPropertyChanged(source));          // already bound
    source->SetCurSel(0);
    Answer() = IDNO;
    EXPECT_EQ(0, item.OnPropertyChanged(source));          // asked, and kept bound
    EXPECT_EQ(DATA_SOURCE_TABLE, item.m_dataSource);
    Answer() = IDYES;
    EXPECT_EQ(2, item.OnPropertyChanged(source));          // asked, and unbound
    EXPECT_EQ(DATA_SOURCE_STATIC, item.m_dataSource);
    EXPECT_EQ(2, Asked());
    AfxSetMessageBoxHook(old);
}

} // namespace binding_contract
