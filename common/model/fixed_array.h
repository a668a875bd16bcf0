// Fixed-size tables indexed as the engine indexes them (mostly from 1, node
// arrays from -2), and fixed-length blank-padded text fields.
//
// Every process-wide table of the engine is one of these: nothing is allocated
// per run, per load case, per iteration or per curve. In debug and sanitizer
// builds (ZOLVA_BOUNDS_CHECK) an index outside the declared range aborts with
// the offending index, so a missing range check in a reader shows up in tests
// instead of silently writing past a table.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace zolva {

[[noreturn]] inline void Table_Index_Fault(long i, long lo, long hi) {
    std::fprintf(stderr, "zolva: table index %ld outside %ld..%ld\n", i, lo, hi);
    std::abort();
}

#if defined(ZOLVA_BOUNDS_CHECK)
#define ZOLVA_CHECK_INDEX(i, lo, hi) \
    do { if ((i) < (lo) || (i) > (hi)) ::zolva::Table_Index_Fault((i), (lo), (hi)); } while (0)
#else
#define ZOLVA_CHECK_INDEX(i, lo, hi) ((void)0)
#endif

// One-dimensional table with indices Lo..Hi.
template <typename T, int Lo, int Hi>
struct FArray {
    static_assert(Hi >= Lo);
    static constexpr int lo = Lo;
    static constexpr int hi = Hi;
    T a[Hi - Lo + 1];

    T& operator()(int i) { ZOLVA_CHECK_INDEX(i, Lo, Hi); return a[i - Lo]; }
    const T& operator()(int i) const { ZOLVA_CHECK_INDEX(i, Lo, Hi); return a[i - Lo]; }
    void fill(const T& v) { for (auto& x : a) x = v; }
    static constexpr int size() { return Hi - Lo + 1; }
};

// Two-dimensional table, indices (i, j) with i in Lo1..Hi1 and j in Lo2..Hi2.
template <typename T, int Lo1, int Hi1, int Lo2, int Hi2>
struct FArray2 {
    static_assert(Hi1 >= Lo1 && Hi2 >= Lo2);
    T a[Hi2 - Lo2 + 1][Hi1 - Lo1 + 1];

    T& operator()(int i, int j) {
        ZOLVA_CHECK_INDEX(i, Lo1, Hi1);
        ZOLVA_CHECK_INDEX(j, Lo2, Hi2);
        return a[j - Lo2][i - Lo1];
    }
    const T& operator()(int i, int j) const {
        ZOLVA_CHECK_INDEX(i, Lo1, Hi1);
        ZOLVA_CHECK_INDEX(j, Lo2, Hi2);
        return a[j - Lo2][i - Lo1];
    }
    void fill(const T& v) { for (auto& row : a) for (auto& x : row) x = v; }
};

// Three-dimensional table, indices (i, j, k). Stored with k varying fastest:
// the points k of one (i, j) curve lie together, so that a run touches only
// the pages of the curves it builds, not a page per point across the table.
template <typename T, int Lo1, int Hi1, int Lo2, int Hi2, int Lo3, int Hi3>
struct FArray3 {
    static_assert(Hi1 >= Lo1 && Hi2 >= Lo2 && Hi3 >= Lo3);
    T a[Hi1 - Lo1 + 1][Hi2 - Lo2 + 1][Hi3 - Lo3 + 1];

    T& operator()(int i, int j, int k) {
        ZOLVA_CHECK_INDEX(i, Lo1, Hi1);
        ZOLVA_CHECK_INDEX(j, Lo2, Hi2);
        ZOLVA_CHECK_INDEX(k, Lo3, Hi3);
        return a[i - Lo1][j - Lo2][k - Lo3];
    }
    const T& operator()(int i, int j, int k) const {
        ZOLVA_CHECK_INDEX(i, Lo1, Hi1);
        ZOLVA_CHECK_INDEX(j, Lo2, Hi2);
        ZOLVA_CHECK_INDEX(k, Lo3, Hi3);
        return a[i - Lo1][j - Lo2][k - Lo3];
    }
    void fill(const T& v) { for (auto& p : a) for (auto& row : p) for (auto& x : row) x = v; }
};

// Fixed-length text field, blank-padded on the right (a Fortran CHARACTER*N).
// Default construction is trivial so that process-wide tables need no code at
// load time: a table never written holds NULs, which read as blanks.
template <int N>
struct FString {
    char s[N];

    FString() = default;
    constexpr FString(std::string_view v) : s{} { set(v); }  // NOLINT: text fields are assigned from literals
    FString& operator=(std::string_view v) { set(v); return *this; }

    void clear() { std::memset(s, ' ', N); }
    // Stores v, cut at N characters or blank-padded to N.
    constexpr void set(std::string_view v) {
        std::size_t n = v.size() < std::size_t(N) ? v.size() : std::size_t(N);
        for (std::size_t i = 0; i < std::size_t(N); ++i) s[i] = i < n ? v[i] : ' ';
    }
    // The whole field, trailing blanks included.
    std::string_view view() const { return std::string_view(s, N); }
    // The field without its trailing blanks.
    std::string_view trimmed() const {
        int n = N;
        while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0')) --n;
        return std::string_view(s, std::size_t(n));
    }
    bool is_blank() const { return trimmed().empty(); }
    // Compares as blank-padded texts: "Sand" equals "Sand    ".
    bool operator==(std::string_view v) const {
        std::string_view t = trimmed();
        while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
        return t == v;
    }
    static constexpr int length() { return N; }
};

}  // namespace zolva
