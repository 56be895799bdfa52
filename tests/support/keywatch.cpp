// A library the board relay preloads into the board program it runs
// (LD_PRELOAD), so that a board's console build, which reads every key with
// getchar() and cannot be changed, tells where it waits for a key. Its
// getchar() writes one byte to the file that HALVICK_BOARD_KEY_REPORTS names
// (boardkeyreports.h): before the program waits for a key with none left on
// its input, which function asked (main_loop: the prompt; IJB_input: INPUT;
// any other: a program that runs, INKEY() among them), and after each key it
// took, which function took it. The asking function is read from the call stack, with the
// executable's own symbol table for the names. In a program without those
// functions, or without the variable, getchar() is C's own and says nothing.

#include "boardkeyreports.h"

#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A function of the executable, as offsets from where it was loaded.
struct Function {
    ElfW(Addr) start = 0;
    ElfW(Addr) end = 0;
    bool contains(ElfW(Addr) offset) const { return start <= offset && offset < end; }
};

int gReports = -1;
int gAcks = -1;
ElfW(Addr) gLoadBias = 0;
Function gPrompt;   // main_loop
Function gInput;    // IJB_input
Function gReader;   // key_getKey, which only passes getchar() on

int TakeLoadBias(dl_phdr_info* info, size_t, void*)
{
    gLoadBias = info->dlpi_addr;  // the first object is the executable
    return 1;
}

// The named functions from the executable's symbol table; false when it has
// none of main_loop.
bool ReadFunctions()
{
    const int file = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    struct stat status {};
    void* mapped = fstat(file, &status) == 0 ? mmap(nullptr, size_t(status.st_size), PROT_READ, MAP_PRIVATE, file, 0)
                                              : MAP_FAILED;
    close(file);
    if (mapped == MAP_FAILED)
        return false;
    const auto* bytes = static_cast<const unsigned char*>(mapped);
    const auto* header = static_cast<const ElfW(Ehdr)*>(mapped);
    const bool elf = size_t(status.st_size) >= sizeof(ElfW(Ehdr)) && std::memcmp(header->e_ident, ELFMAG, SELFMAG) == 0
                     && header->e_shoff + size_t(header->e_shnum) * sizeof(ElfW(Shdr)) <= size_t(status.st_size);
    bool found = false;
    for (int i = 0; elf && i < header->e_shnum; ++i) {
        const auto* sections = reinterpret_cast<const ElfW(Shdr)*>(bytes + header->e_shoff);
        const ElfW(Shdr)& table = sections[i];
        if (table.sh_type != SHT_SYMTAB || table.sh_link >= header->e_shnum)
            continue;
        const ElfW(Shdr)& names = sections[table.sh_link];
        const auto* symbols = reinterpret_cast<const ElfW(Sym)*>(bytes + table.sh_offset);
        const size_t count = table.sh_size / sizeof(ElfW(Sym));
        for (size_t s = 0; s < count; ++s) {
            if (ELF64_ST_TYPE(symbols[s].st_info) != STT_FUNC || symbols[s].st_name >= names.sh_size)
                continue;
            const char* name = reinterpret_cast<const char*>(bytes + names.sh_offset + symbols[s].st_name);
            const Function function{symbols[s].st_value, symbols[s].st_value + symbols[s].st_size};
            if (std::strcmp(name, "main_loop") == 0) {
                gPrompt = function;
                found = true;
            } else if (std::strcmp(name, "IJB_input") == 0) {
                gInput = function;
            } else if (std::strcmp(name, "key_getKey") == 0) {
                gReader = function;
            }
        }
    }
    munmap(mapped, size_t(status.st_size));
    return found;
}

__attribute__((constructor)) void StartWatching()
{
    const char* path = std::getenv(BoardKeyReports::kVariable);
    if (!path || !*path || !ReadFunctions())
        return;
    dl_iterate_phdr(TakeLoadBias, nullptr);
    void* warmUp[2];
    backtrace(warmUp, 2);  // loads the unwinder now, not inside the first wait
    gReports = open(path, O_WRONLY | O_CLOEXEC);
    if (const char* acks = std::getenv(BoardKeyReports::kAcksVariable); acks && *acks)
        gAcks = open(acks, O_RDONLY | O_CLOEXEC);
}

void Report(char report)
{
    while (write(gReports, &report, 1) < 0 && errno == EINTR) {
    }
}

// Which function asked for the key: the first caller in the executable
// that is not the one passing getchar() on (this library's own frames
// passed over).
char Asker()
{
    void* frames[16];
    const int count = backtrace(frames, 16);
    Dl_info own{};
    dladdr(reinterpret_cast<void*>(&Asker), &own);
    for (int i = 0; i < count; ++i) {
        Dl_info frame{};
        if (dladdr(frames[i], &frame) != 0 && frame.dli_fbase == own.dli_fbase)
            continue;
        // A return address points after the call, still in the caller.
        const ElfW(Addr) offset = reinterpret_cast<ElfW(Addr)>(frames[i]) - 1 - gLoadBias;
        if (gReader.contains(offset))
            continue;
        if (gPrompt.contains(offset))
            return BoardKeyReports::kAtPrompt;
        if (gInput.contains(offset))
            return BoardKeyReports::kInInput;
        return BoardKeyReports::kRunning;
    }
    return BoardKeyReports::kRunning;
}

// The report of a key taken where the asker waits.
char TookReport(char asker)
{
    switch (asker) {
    case BoardKeyReports::kAtPrompt:
        return BoardKeyReports::kTookAtPrompt;
    case BoardKeyReports::kInInput:
        return BoardKeyReports::kTookInInput;
    default:
        return BoardKeyReports::kTookRunning;
    }
}

// Whether no key is left on the standard input: none read ahead into its
// buffer, none waiting on the terminal.
bool NoKeyLeft()
{
    if (stdin->_IO_read_ptr < stdin->_IO_read_end)
        return false;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, 0) == 0;
}

} // namespace

extern "C" int getchar()
{
    if (gReports < 0)
        return std::fgetc(stdin);
    if (NoKeyLeft()) {
        // C flushes a terminal's output before it waits for input; what the
        // program printed goes before the report that it waits.
        std::fflush(stdout);
        Report(Asker());
    }
    const int key = std::fgetc(stdin);
    if (key == EOF)
        return key;
    Report(TookReport(Asker()));
    // The reader takes what was printed before the key, and places the key's
    // echo after it, before the key makes the program print anything more.
    char ack = 0;
    while (gAcks >= 0 && read(gAcks, &ack, 1) < 0 && errno == EINTR) {
    }
    return key;
}
