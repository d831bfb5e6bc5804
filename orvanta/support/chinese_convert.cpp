#include "orvanta/support/chinese_convert.h"

#include "orvanta/support/verify.h"
#include "win/windows.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Texts below this many bytes convert in fixed working buffers; longer ones allocate.
constexpr int kFixedBytes = 4096;

// Locales of the simplified/traditional mapping: Chinese (PRC) with sort order 2 and
// plain Chinese (PRC).
constexpr LCID kLocaleToTraditional = 0x20804;
constexpr LCID kLocaleToSimplified = 0x804;

const char kDefaultChar[] = "?";

// Working buffers for a source of n bytes: n + 1 UTF-16 units (a byte never decodes
// to more than one unit) and 2n + 2 bytes (a unit never encodes to more than two).
class WorkBuffers {
public:
    explicit WorkBuffers(int n) {
        if (n < kFixedBytes) {
            units_ = fixedUnits_;
            unitCap_ = kFixedBytes;
            bytes_ = fixedBytes_;
            byteCap_ = 2 * kFixedBytes;
            return;
        }
        heapUnits_.reset(new (std::nothrow) WCHAR[static_cast<size_t>(n) + 1]);
        if (heapUnits_ == nullptr) {
            ReportVerifyFailure("", 0, "pawzUnicode != NULL");
            return;
        }
        heapBytes_.reset(new (std::nothrow) char[2 * static_cast<size_t>(n) + 2]);
        if (heapBytes_ == nullptr) {
            ReportVerifyFailure("", 0, "pszGbk != NULL");
            return;
        }
        units_ = heapUnits_.get();
        unitCap_ = n + 1;
        bytes_ = heapBytes_.get();
        byteCap_ = 2 * n + 2;
    }
    bool Ok() const { return units_ != nullptr && bytes_ != nullptr; }
    WCHAR* units() { return units_; }
    int unitCap() const { return unitCap_; }
    char* bytes() { return bytes_; }
    int byteCap() const { return byteCap_; }

private:
    WCHAR fixedUnits_[kFixedBytes];
    char fixedBytes_[2 * kFixedBytes];
    std::unique_ptr<WCHAR[]> heapUnits_;
    std::unique_ptr<char[]> heapBytes_;
    WCHAR* units_ = nullptr;
    char* bytes_ = nullptr;
    int unitCap_ = 0;
    int byteCap_ = 0;
};

// Common guards: clears dest and tells the source length (-1 when there is nothing to do).
int PrepareConversion(const char* source, int length, char* dest, int destSize) {
    if (dest == nullptr || destSize < 1) {
        return -1;
    }
    dest[0] = '\0';
    if (source == nullptr) {
        return -1;
    }
    if (length < 0) {
        return static_cast<int>(strnlen(source, static_cast<size_t>(INT32_MAX / 2 - 1)));
    }
    return static_cast<int>(strnlen(source, static_cast<size_t>(length)));
}

// The last step of both converters: `produce` (out, room) is a conversion that, like the Win32 calls,
// answers the size it needs for a room of 0. The whole result goes into dest and is terminated, or, when
// it would not fit with its terminator or the conversion fails, dest stays "" and the result is -1.
template <class PRODUCE> int DeliverWhole(PRODUCE produce, char* dest, int destSize) {
    const int need = produce(nullptr, 0);
    if (need < 1 || need > destSize - 1) {
        return -1;
    }
    const int written = produce(dest, destSize - 1);
    if (written < 1) {
        dest[0] = '\0';
        return -1;
    }
    dest[written] = '\0';
    return written;
}

// The frame of both converters: the guards, then `steps` (working buffers, source length) on a text
// that is not empty.
template <class STEPS>
int RunConversion(const char* source, int length, char* dest, int destSize, STEPS steps) {
    const int n = PrepareConversion(source, length, dest, destSize);
    if (n <= 0) {
        return 0;
    }
    WorkBuffers work(n);
    if (!work.Ok()) {
        return -1;
    }
    return steps(work, n);
}

} // namespace

int GbkToBig5(const char* source, int length, char* dest, int destSize) {
    return RunConversion(source, length, dest, destSize, [&](WorkBuffers& work, int n) {
        const int mapped = LCMapStringA(kLocaleToTraditional, LCMAP_TRADITIONAL_CHINESE, source, n,
                                        work.bytes(), work.byteCap());
        if (mapped < 1) {
            return -1;
        }
        const int units = MultiByteToWideChar(936, 0, work.bytes(), mapped, work.units(), work.unitCap());
        if (units < 1) {
            return -1;
        }
        return DeliverWhole(
            [&](char* out, int room) {
                return WideCharToMultiByte(950, 0, work.units(), units, out, room, kDefaultChar, nullptr);
            },
            dest, destSize);
    });
}

int Big5ToGbk(const char* source, int length, char* dest, int destSize) {
    return RunConversion(source, length, dest, destSize, [&](WorkBuffers& work, int n) {
        const int units = MultiByteToWideChar(950, 0, source, n, work.units(), work.unitCap());
        if (units < 1) {
            return -1;
        }
        const int gbk = WideCharToMultiByte(936, 0, work.units(), units, work.bytes(), work.byteCap(),
                                            kDefaultChar, nullptr);
        if (gbk < 1) {
            return -1;
        }
        return DeliverWhole(
            [&](char* out, int room) {
                return LCMapStringA(kLocaleToSimplified, LCMAP_SIMPLIFIED_CHINESE, work.bytes(), gbk, out,
                                    room);
            },
            dest, destSize);
    });
}

void ConvertChineseText(char* buffer, int size, UINT codePageA, UINT codePageB, BOOL forward) {
    if (buffer == nullptr || size < 1) {
        return;
    }
    const bool pair = (codePageA == 936 && codePageB == 950) || (codePageA == 950 && codePageB == 936);
    if (!pair) {
        return;
    }
    const bool toBig5 = (codePageA == 936 && forward != 0) || (codePageA == 950 && forward == 0);
    const int length = static_cast<int>(strnlen(buffer, static_cast<size_t>(size)));

    char fixed[kFixedBytes];
    std::unique_ptr<char[]> allocated;
    char* work = fixed;
    if (size >= kFixedBytes) {
        allocated.reset(new (std::nothrow) char[static_cast<size_t>(size)]());
        if (allocated == nullptr) {
            return;
        }
        work = allocated.get();
    }
    const int n = toBig5 ? GbkToBig5(buffer, length, work, size) : Big5ToGbk(buffer, length, work, size);
    if (n < 0 || n >= size) {
        return;
    }
    memcpy(buffer, work, static_cast<size_t>(n));
    buffer[n] = '\0';
}
