/*
 * Converts text between UTF-8 and Windows-1251 and decides which of the two a file's bytes are in.
 * One table serves both directions: indexed by byte on the way to UTF-8, searched by code point on
 * the way back. Bytes below 0x80 are the same in both encodings and bypass it. DecodeFileText ties
 * the parts together: it drops a byte-order mark, tests the rest strictly and converts only what
 * fails the test. The functions keep no state between calls.
 */
#include "platform/Encoding.h"

#include <cstdint>

namespace platform {

namespace {
// Unicode code points of the bytes 0x80..0xFF of Windows-1251; 0 marks the
// one unassigned byte (0x98).
constexpr char16_t kCp1251High[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0 А..З
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0 а..з
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
};

// Writes cp (below U+10000) at p; returns the end.
char* PutUtf8(char* p, char32_t cp) {
    // Three bytes are enough because the table holds 16-bit code points. U+0416 takes the two-byte
    // branch and becomes D0 96; U+20AC takes the last one and becomes E2 82 AC.
    if (cp < 0x80) {
        *p++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *p++ = static_cast<char>(0xC0 | (cp >> 6));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *p++ = static_cast<char>(0xE0 | (cp >> 12));
        *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return p;
}
}  // namespace

// The lead byte gives the sequence length and the top bits of cp; each continuation byte adds six
// more. The assembled value is needed for the range checks at the end. Empty input is valid.
bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        char32_t cp;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte sits at i + extra, so a sequence cut off by the end of the
        // input is refused before the loop reads past it.
        if (i + static_cast<std::size_t>(extra) >= n) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) ||
            (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

std::string Cp1251ToUtf8(std::string_view bytes) {
    // A byte makes at most three: written in place, then cut to length.
    std::string out(bytes.size() * 3, '\0');
    char* p = out.data();
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            *p++ = ch;
        } else {
            const char16_t cp = kCp1251High[c - 0x80];
            // The unassigned byte 0x98 becomes U+FFFD, the replacement character. It does not
            // survive a round trip: Utf8ToCp1251 turns it into '?'.
            p = PutUtf8(p, cp == 0 ? char32_t{0xFFFD} : char32_t{cp});
        }
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
    return out;
}

std::string Utf8ToCp1251(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        char32_t cp;
        int len;
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < text.size()) {
            cp = ((c & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            len = 2;
        } else if ((c & 0xF0) == 0xE0 && i + 2 < text.size()) {
            cp = ((c & 0x0F) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6) |
                 (static_cast<unsigned char>(text[i + 2]) & 0x3F);
            len = 3;
        } else {
            // 0xFFFF is not in the table, so the search below leaves '?'. A four-byte lead skips
            // its whole sequence and yields a single '?'; any other byte that lands here is
            // skipped alone.
            cp = 0xFFFF;
            len = (c & 0xF8) == 0xF0 ? 4 : 1;
        }
        // With a four-byte lead near the end, i may pass text.size(); the loop condition then ends
        // the conversion.
        i += static_cast<std::size_t>(len);
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
            continue;
        }
        char byte = '?';
        // The position in the table gives the byte: U+0416 is found at k = 70, so the result is
        // 0x80 + 70 = 0xC6.
        for (int k = 0; k < 128; ++k)
            if (kCp1251High[k] != 0 && kCp1251High[k] == cp) {
                byte = static_cast<char>(0x80 + k);
                break;
            }
        out.push_back(byte);
    }
    return out;
}

std::string DecodeFileText(std::string_view bytes) {
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    // UTF-8 has to be tried first, since Cp1251ToUtf8 accepts every byte sequence and could never
    // report a mismatch. One malformed sequence anywhere sends the whole text to Windows-1251.
    if (IsValidUtf8(bytes)) return std::string(bytes);
    return Cp1251ToUtf8(bytes);
}

}  // namespace platform
