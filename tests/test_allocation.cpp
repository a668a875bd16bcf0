// A run allocates nothing through the C++ allocator: every table of the engine
// has a fixed size, so no run, load case, iteration or curve asks for memory.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "test_support.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
    if (counting) ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (counting) ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace zolva_test;

TEST(Allocation, WholeRunsAllocateNothing) {
    for (const char* name : {"pipe_soft_clay_uscs.in", "pipe_elastic_subgrade_si.in"}) {
        Temp_Dir dir;
        Write_File("in.dat", Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/" + name));
        Write_File("NAMES.DAT", "in.dat\nout.report\nout.plot\nout.log\n");
        ASSERT_EQ(RUR(11007, 1, 0), 0);  // a first run, so nothing lazily set up is counted
        allocations = 0;
        counting = true;
        int status = RUR(11007, 1, 0);
        counting = false;
        EXPECT_EQ(status, 0);
        EXPECT_EQ(allocations.load(), 0) << name;
    }
}
