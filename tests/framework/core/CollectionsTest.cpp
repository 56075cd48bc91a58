// Arrays, lists and maps of the class library.
#include <gtest/gtest.h>

#include "CMapPtrToPtr.h"
#include "CMapStringToPtr.h"
#include "CMapStringToString.h"
#include "CMemoryException.h"
#include "CNotSupportedException.h"
#include "CObList.h"
#include "CPtrArray.h"
#include "CPtrList.h"
#include "CStringArray.h"
#include "CTypedPtrArray.h"
#include "CTypedPtrList.h"

#include <climits>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace {

std::string Join(const CStringArray& a)
{
    std::string out;
    for (int i = 0; i < a.GetSize(); ++i) {
        if (i) out += ',';
        out += a[i].GetString();
    }
    return out;
}

// ------------------------------------------------------------ CStringArray

TEST(CStringArrayTest, LayoutAfterTheVtableIsFrozen)
{
    struct Expected { void* vtable; CString* data; int size; int maxSize; int growBy; };
    EXPECT_EQ(sizeof(Expected), sizeof(CStringArray));
    EXPECT_EQ(sizeof(char*), sizeof(CString));
}

TEST(CStringArrayTest, AddInsertRemove)
{
    CStringArray a;
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(0, a.Add("b"));
    EXPECT_EQ(1, a.Add("d"));
    a.InsertAt(0, "a");
    a.InsertAt(2, "c", 2);
    a.InsertAt(7, "z");              // past the end: empty strings in between
    EXPECT_EQ("a,b,c,c,d,,,z", Join(a));
    EXPECT_EQ(7, a.GetUpperBound());
    a.RemoveAt(3);
    a.RemoveAt(4, 99);
    EXPECT_EQ("a,b,c,d", Join(a));
    a.RemoveAt(-1);
    a.RemoveAt(4);
    EXPECT_EQ(4, a.GetCount());

    a.InsertAt(1, a[3]);             // an element of the array itself
    a.Add(a[0]);
    EXPECT_EQ("a,d,b,c,d,a", Join(a));
}

TEST(CStringArrayTest, SizeCopyAppendAndOutOfRange)
{
    CStringArray a;
    a.SetSize(3);
    a.SetAt(1, "中文");
    a[2] = "x";
    a.ElementAt(0) = "w";
    EXPECT_EQ("w,中文,x", Join(a));
    a.SetSize(2);
    EXPECT_EQ("w,中文", Join(a));
    a.SetSize(-5);
    EXPECT_EQ(0, a.GetSize());

    a.Add("p");
    a.Add("q");
    a.Append(a);
    EXPECT_EQ("p,q,p,q", Join(a));
    CStringArray b;
    b.Copy(a);
    a.RemoveAll();
    EXPECT_EQ("p,q,p,q", Join(b));
    b.FreeExtra();
    EXPECT_EQ("p,q,p,q", Join(b));

    const CStringArray& cb = b;
    EXPECT_TRUE(cb.GetAt(4).IsEmpty());
    EXPECT_TRUE(cb[-1].IsEmpty());
    b.SetAt(9, "ignored");
    EXPECT_EQ(4, b.GetSize());
    EXPECT_THROW(b.ElementAt(4), CNotSupportedException);
    EXPECT_THROW(b[-1], CNotSupportedException);
}

TEST(CStringArrayTest, ManyAddsKeepEveryValue)
{
    CStringArray a;
    CString text;
    for (int i = 0; i < 100000; ++i) {
        text.Format("%d", i);
        a.Add(text);
    }
    ASSERT_EQ(100000, a.GetSize());
    EXPECT_EQ(CString("0"), a[0]);
    EXPECT_EQ(CString("54321"), a[54321]);
    EXPECT_EQ(CString("99999"), a[99999]);
    a.RemoveAt(0, 99990);
    EXPECT_EQ(CString("99990"), a[0]);
}

// ------------------------------------------------------------------ lists

std::vector<std::intptr_t> Values(const CPtrList& list)
{
    std::vector<std::intptr_t> out;
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        out.push_back((std::intptr_t)list.GetNext(pos));
    return out;
}

std::vector<std::intptr_t> ValuesBackwards(const CPtrList& list)
{
    std::vector<std::intptr_t> out;
    for (POSITION pos = list.GetTailPosition(); pos != NULL;)
        out.push_back((std::intptr_t)list.GetPrev(pos));
    return out;
}

void* P(std::intptr_t v) { return (void*)v; }

TEST(CPtrListTest, AddInsertRemoveKeepOrderBothWays)
{
    CPtrList list;
    list.AddTail(P(2));
    list.AddHead(P(1));
    POSITION four = list.AddTail(P(4));
    list.InsertBefore(four, P(3));
    list.InsertAfter(four, P(5));
    list.InsertBefore(list.GetHeadPosition(), P(0));
    list.InsertAfter(list.GetTailPosition(), P(6));
    EXPECT_EQ((std::vector<std::intptr_t>{0, 1, 2, 3, 4, 5, 6}), Values(list));
    EXPECT_EQ((std::vector<std::intptr_t>{6, 5, 4, 3, 2, 1, 0}), ValuesBackwards(list));
    EXPECT_EQ(7, list.GetCount());

    list.RemoveAt(four);
    list.RemoveAt(list.GetHeadPosition());
    list.RemoveAt(list.GetTailPosition());
    EXPECT_EQ((std::vector<std::intptr_t>{1, 2, 3, 5}), Values(list));
    EXPECT_EQ((std::vector<std::intptr_t>{5, 3, 2, 1}), ValuesBackwards(list));
    EXPECT_EQ(P(1), list.RemoveHead());
    EXPECT_EQ(P(5), list.RemoveTail());
    EXPECT_EQ(P(2), list.GetHead());
    EXPECT_EQ(P(3), list.GetTail());
    list.SetAt(list.GetHeadPosition(), P(9));
    list.GetTail() = P(8);
    EXPECT_EQ((std::vector<std::intptr_t>{9, 8}), Values(list));

    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(nullptr, list.GetHeadPosition());
    list.AddTail(P(7));   // usable after RemoveAll
    EXPECT_EQ((std::vector<std::intptr_t>{7}), Values(list));
}

TEST(CPtrListTest, FindAndFindIndex)
{
    CPtrList list;
    for (int i = 0; i < 10; ++i)
        list.AddTail(P(i % 5));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(P(i % 5), list.GetAt(list.FindIndex(i))) << i;
    EXPECT_EQ(nullptr, list.FindIndex(-1));
    EXPECT_EQ(nullptr, list.FindIndex(10));
    POSITION first = list.Find(P(3));
    EXPECT_EQ(list.FindIndex(3), first);
    EXPECT_EQ(list.FindIndex(8), list.Find(P(3), first));
    EXPECT_EQ(nullptr, list.Find(P(3), list.FindIndex(8)));
    EXPECT_EQ(nullptr, list.Find(P(42)));
}

TEST(CPtrListTest, ListAppendsAndMisuseIsHarmless)
{
    CPtrList a, b;
    a.AddTail(P(1));
    a.AddTail(P(2));
    b.AddTail(P(3));
    b.AddTail(P(4));
    a.AddTail(&b);
    a.AddHead(&b);
    EXPECT_EQ((std::vector<std::intptr_t>{3, 4, 1, 2, 3, 4}), Values(a));
    b.AddTail(&b);
    EXPECT_EQ((std::vector<std::intptr_t>{3, 4, 3, 4}), Values(b));

    CPtrList empty;
    EXPECT_EQ(nullptr, empty.RemoveHead());
    EXPECT_EQ(nullptr, empty.RemoveTail());
    EXPECT_EQ(nullptr, empty.GetHead());
    POSITION none = NULL;
    EXPECT_EQ(nullptr, empty.GetNext(none));
    EXPECT_EQ(nullptr, none);
    empty.RemoveAt(NULL);
    EXPECT_EQ(0, empty.GetCount());
}

TEST(CPtrListTest, LargeListReusesNodes)
{
    CPtrList list;
    for (int i = 0; i < 200000; ++i)
        list.AddTail(P(i));
    for (int i = 0; i < 100000; ++i)
        list.RemoveHead();
    for (int i = 0; i < 1000; ++i)
        list.AddHead(P(-i));
    EXPECT_EQ(101000, list.GetCount());
    EXPECT_EQ(P(-999), list.GetHead());
    EXPECT_EQ(P(199999), list.GetTail());
    EXPECT_EQ(P(100000), list.GetAt(list.FindIndex(1000)));
}

class Item : public CObject {
public:
    explicit Item(int v) : value(v) {}
    int value;
};

TEST(CTypedPtrListTest, TypedAccessOverBothBases)
{
    Item one(1), two(2), three(3);
    CTypedPtrList<CObList, Item*> objects;
    objects.AddTail(&two);
    objects.AddHead(&one);
    objects.InsertAfter(objects.GetTailPosition(), &three);
    int sum = 0;
    for (POSITION pos = objects.GetHeadPosition(); pos != NULL;)
        sum = sum * 10 + objects.GetNext(pos)->value;
    EXPECT_EQ(123, sum);
    EXPECT_EQ(&three, objects.GetTail());
    EXPECT_EQ(objects.FindIndex(1), objects.Find(&two));
    objects.GetHead() = &three;
    EXPECT_EQ(3, objects.RemoveHead()->value);
    EXPECT_EQ(2, objects.GetCount());

    CTypedPtrList<CPtrList, int*> ints;
    int a = 5, b = 6;
    ints.AddTail(&a);
    ints.AddTail(&b);
    POSITION pos = ints.GetTailPosition();
    EXPECT_EQ(6, *ints.GetPrev(pos));
    EXPECT_EQ(5, *ints.GetAt(pos));
    EXPECT_EQ(&b, ints.RemoveTail());
}

TEST(CPtrArrayTest, TypedArrayOperations)
{
    int v[5] = {0, 1, 2, 3, 4};
    CTypedPtrArray<CPtrArray, int*> a;
    for (int& x : v)
        a.Add(&x);
    a.InsertAt(1, &v[4], 2);
    a.RemoveAt(0);
    EXPECT_EQ(6, a.GetSize());
    std::vector<int> got;
    for (int i = 0; i < a.GetSize(); ++i)
        got.push_back(*a[i]);
    EXPECT_EQ((std::vector<int>{4, 4, 1, 2, 3, 4}), got);
    a[0] = &v[0];
    a.SetAt(1, &v[1]);
    EXPECT_EQ(&v[0], a.GetAt(0));
    EXPECT_EQ(&v[1], a.ElementAt(1));
    EXPECT_EQ(nullptr, a.GetAt(6));
    EXPECT_THROW(a.ElementAt(6), CNotSupportedException);
    a.SetSize(8);
    EXPECT_EQ(nullptr, a.GetAt(7));
    a.InsertAt(10, &v[2]);           // past the end: NULLs in between
    EXPECT_EQ(11, a.GetSize());
    EXPECT_EQ(nullptr, a.GetAt(9));
    EXPECT_EQ(&v[2], a.GetAt(10));
    a.RemoveAt(1, 99);
    EXPECT_EQ(1, a.GetSize());
    a.FreeExtra();
    EXPECT_EQ(&v[0], a.GetAt(0));
    a.RemoveAll();
    EXPECT_TRUE(a.IsEmpty());
}

// Indexes near INT_MAX must not wrap into a small or negative size.
TEST(ArraysTest, HugeIndexesThrowInsteadOfWrapping)
{
    CPtrArray pointers;
    pointers.Add(P(1));
    EXPECT_THROW(pointers.InsertAt(INT_MAX, P(2), 2), CMemoryException);
    EXPECT_THROW(pointers.SetAtGrow(INT_MAX, P(2)), CMemoryException);
    EXPECT_THROW(pointers.InsertAt(0, P(2), INT_MAX), CMemoryException);
    EXPECT_EQ(1, pointers.GetSize());
    EXPECT_EQ(P(1), pointers[0]);

    CStringArray strings;
    strings.Add("a");
    EXPECT_THROW(strings.InsertAt(INT_MAX, "b", 2), CMemoryException);
    EXPECT_THROW(strings.SetAtGrow(INT_MAX, "b"), CMemoryException);
    EXPECT_THROW(strings.InsertAt(0, "b", INT_MAX), CMemoryException);
    EXPECT_EQ("a", Join(strings));
}

// ------------------------------------------------------------------- maps

TEST(CMapStringToStringTest, KeysAreCaseSensitiveBytes)
{
    CMapStringToString map;
    map.SetAt("Key", "1");
    map.SetAt("key", "2");
    map["KEY"] = "3";
    map.SetAt("癆", "A");      // B0 41 and B0 61 differ only in a letter's case
    map.SetAt("癮", "a");
    map.SetAt(CString("a\0b", 3), "nul1");
    map.SetAt(CString("a\0c", 3), "nul2");
    map.SetAt("Key", "1b");
    EXPECT_EQ(7, map.GetCount());

    CString value;
    ASSERT_TRUE(map.Lookup("Key", value));
    EXPECT_EQ(CString("1b"), value);
    ASSERT_TRUE(map.Lookup("key", value));
    EXPECT_EQ(CString("2"), value);
    ASSERT_TRUE(map.Lookup("癮", value));
    EXPECT_EQ(CString("a"), value);
    ASSERT_TRUE(map.Lookup(CString("a\0c", 3), value));
    EXPECT_EQ(CString("nul2"), value);
    EXPECT_FALSE(map.Lookup("kEY", value));
    EXPECT_FALSE(map.Lookup("a", value));

    EXPECT_TRUE(map.RemoveKey("key"));
    EXPECT_FALSE(map.RemoveKey("key"));
    EXPECT_TRUE(map["new"].IsEmpty());   // operator[] adds
    EXPECT_EQ(7, map.GetCount());

    // Every entry once, with its value; removing the one just returned.
    std::set<std::string> seen;
    CString key;
    for (POSITION pos = map.GetStartPosition(); pos != NULL;) {
        map.GetNextAssoc(pos, key, value);
        seen.insert(std::string(key.GetString(), (size_t)key.GetLength()) + "=" + value.GetString());
        EXPECT_TRUE(map.RemoveKey(key));
    }
    EXPECT_EQ((std::set<std::string>{"Key=1b", "KEY=3", "癆=A", "癮=a", std::string("a\0b=nul1", 8),
                                     std::string("a\0c=nul2", 8), "new="}),
              seen);
    EXPECT_TRUE(map.IsEmpty());
    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(nullptr, map.GetStartPosition());
}

TEST(CMapStringToPtrTest, TenThousandKeysIterateOnceEach)
{
    CMapStringToPtr map;
    CString key;
    for (int i = 0; i < 10000; ++i) {
        key.Format("k%d", i);
        map.SetAt(key, P(i));
    }
    EXPECT_EQ(10000, map.GetCount());
    for (int i = 0; i < 10000; i += 997) {
        key.Format("k%d", i);
        void* value = nullptr;
        ASSERT_TRUE(map.Lookup(key, value));
        EXPECT_EQ(P(i), value);
    }

    // Remove every third entry while iterating (the one just returned).
    std::set<std::string> seen;
    int removed = 0;
    for (POSITION pos = map.GetStartPosition(); pos != NULL;) {
        void* value = nullptr;
        map.GetNextAssoc(pos, key, value);
        EXPECT_TRUE(seen.insert(key.GetString()).second) << key.GetString();
        EXPECT_EQ(key, CString("k") + std::to_string((std::intptr_t)value).c_str());
        if ((std::intptr_t)value % 3 == 0) {
            EXPECT_TRUE(map.RemoveKey(key));
            ++removed;
        }
    }
    EXPECT_EQ(10000u, seen.size());
    EXPECT_EQ(10000 - removed, map.GetCount());

    int left = 0;
    for (POSITION pos = map.GetStartPosition(); pos != NULL; ++left) {
        void* value = nullptr;
        map.GetNextAssoc(pos, key, value);
        EXPECT_NE(0, (std::intptr_t)value % 3);
    }
    EXPECT_EQ(map.GetCount(), left);
    map["k1"] = P(-1);
    void* value = nullptr;
    EXPECT_TRUE(map.Lookup("k1", value));
    EXPECT_EQ(P(-1), value);
}

TEST(CMapPtrToPtrTest, HandleMapOperations)
{
    CMapPtrToPtr map;
    // Handle-like keys that share their low bits.
    for (std::intptr_t i = 0; i < 5000; ++i)
        map.SetAt(P(0x10000 + i * 0x1000), P(i));
    EXPECT_EQ(5000, map.GetCount());
    void* value = nullptr;
    ASSERT_TRUE(map.Lookup(P(0x10000 + 1234 * 0x1000), value));
    EXPECT_EQ(P(1234), value);
    EXPECT_FALSE(map.Lookup(P(0x10001), value));
    EXPECT_TRUE(map.RemoveKey(P(0x10000)));
    EXPECT_FALSE(map.RemoveKey(P(0x10000)));
    map[P(7)] = P(70);
    EXPECT_EQ(5000, map.GetCount());

    std::set<void*> keys;
    for (POSITION pos = map.GetStartPosition(); pos != NULL;) {
        void* key = nullptr;
        map.GetNextAssoc(pos, key, value);
        EXPECT_TRUE(keys.insert(key).second);
    }
    EXPECT_EQ(5000u, keys.size());
    EXPECT_TRUE(keys.count(P(7)));
}

} // namespace
