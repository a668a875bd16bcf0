// The shared library itself: it exports RUR alone and runs no code of the
// engine when it is loaded (every table is initialised statically).
#include <gtest/gtest.h>

#include <elf.h>

#include <cstring>
#include <string>

#include "test_support.h"

using namespace zolva_test;

namespace {

struct Elf_View {
    std::string bytes;
    const Elf64_Ehdr* header() const { return reinterpret_cast<const Elf64_Ehdr*>(bytes.data()); }
    const Elf64_Shdr* section(int i) const {
        return reinterpret_cast<const Elf64_Shdr*>(bytes.data() + header()->e_shoff + std::size_t(i) * header()->e_shentsize);
    }
    const char* section_name(const Elf64_Shdr* s) const {
        const Elf64_Shdr* names = section(header()->e_shstrndx);
        return bytes.data() + names->sh_offset + s->sh_name;
    }
    const Elf64_Shdr* find(const char* name) const {
        for (int i = 0; i < header()->e_shnum; ++i)
            if (std::strcmp(section_name(section(i)), name) == 0) return section(i);
        return nullptr;
    }
};

}  // namespace

TEST(Library, ExportsRurOnlyAndRunsNoCodeWhenLoaded) {
    Elf_View elf{Read_File(ZOLVA_SHARED_LIB)};
    ASSERT_GT(elf.bytes.size(), sizeof(Elf64_Ehdr));
    ASSERT_EQ(std::memcmp(elf.bytes.data(), ELFMAG, SELFMAG), 0);

    // Defined dynamic symbols: RUR only.
    const Elf64_Shdr* dynsym = elf.find(".dynsym");
    const Elf64_Shdr* dynstr = elf.find(".dynstr");
    ASSERT_NE(dynsym, nullptr);
    ASSERT_NE(dynstr, nullptr);
    int defined = 0;
    bool has_rur = false;
    for (std::size_t off = 0; off + sizeof(Elf64_Sym) <= dynsym->sh_size; off += sizeof(Elf64_Sym)) {
        auto* sym = reinterpret_cast<const Elf64_Sym*>(elf.bytes.data() + dynsym->sh_offset + off);
        if (sym->st_shndx == SHN_UNDEF || ELF64_ST_BIND(sym->st_info) == STB_LOCAL) continue;
        if (ELF64_ST_BIND(sym->st_info) == STB_WEAK) continue;  // toolchain weak symbols
        std::string name = elf.bytes.data() + dynstr->sh_offset + sym->st_name;
        ++defined;
        if (name == "RUR") has_rur = true;
        else ADD_FAILURE() << "exported symbol " << name;
    }
    EXPECT_TRUE(has_rur);
    EXPECT_EQ(defined, 1);

#if !defined(ZOLVA_SANITIZED)
    // The only load-time entry is the toolchain's own frame set-up.
    const Elf64_Shdr* init = elf.find(".init_array");
    if (init) {
        EXPECT_LE(init->sh_size, sizeof(void*)) << "some table needs code at load time";
    }
#endif
}
