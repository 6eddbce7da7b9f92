/*
 * Passes plot bounds between windows through a small text file and chooses the decimals of value
 * labels. One writer function produces the content for both the in-memory text and the saved file,
 * so the two agree. Loading takes the whole file into memory and then parses it straight into the
 * caller's bounds, field by field, so a broken text can leave them partly updated.
 */
#include "mechanics/model/GraphParameters.h"

#include <cmath>
#include <system_error>

#include "platform/Errors.h"
#include "platform/TextFile.h"

namespace mechanics {

namespace {
platform::TextWriter GraphParametersWriter(const TGraphBounds& bounds) {
    platform::TextWriter f;
    // This order is the file format; ReadGraphParametersText has to list the same fields in the
    // same order.
    for (const Extended v : {bounds.xmn, bounds.xmx, bounds.ymn, bounds.ymx, bounds.fixt}) {
        f.WriteReal(v);
    }
    f.WriteBoolLine(bounds.autoy);
    f.WriteBoolLine(bounds.adx);
    return f;
}
}  // namespace

std::string GraphParametersText(const TGraphBounds& bounds) { return GraphParametersWriter(bounds).Text(); }

void ReadGraphParametersText(const std::string& text, TGraphBounds& bounds) {
    platform::TextReader f = platform::TextReader::FromText(text, kGraphParametersFile);
    try {
        for (Extended* v : {&bounds.xmn, &bounds.xmx, &bounds.ymn, &bounds.ymx, &bounds.fixt}) {
            // Read into a local first, so a failed or infinite number never reaches the field.
            const Extended read = f.ReadReal();
            // An overflowing number would give the window an infinite scale.
            if (!std::isfinite(read)) return;
            *v = read;
        }
        for (bool* flag : {&bounds.autoy, &bounds.adx}) {
            const std::int64_t read = f.ReadInt64();
            if (read == 1)
                *flag = true;
            else if (read == 0)
                *flag = false;
        }
    } catch (const platform::InputError&) {
        // Reading is silent: the fields read so far stay.
    }
}

void SaveGraphParameters(const std::filesystem::path& folder, const TGraphBounds& bounds) {
    GraphParametersWriter(bounds).SaveTo(folder / kGraphParametersFile);
}

bool LoadGraphParameters(const std::filesystem::path& folder, TGraphBounds& bounds) {
    const std::filesystem::path path = folder / kGraphParametersFile;
    std::error_code ec;
    // The error-code overload makes a failing lookup count as a missing file instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::string text;
    try {
        text = platform::ReadFileBytes(path);
    } catch (const platform::RuntimeError&) {
        return false;
    }
    ReadGraphParametersText(text, bounds);
    // True means the bytes were read, even if parsing stopped early.
    return true;
}

void TFolderGraphParameters::SaveGraphParameters(const TGraphBounds& bounds) {
    // The qualifier is needed: the member of the same name hides the namespace function.
    mechanics::SaveGraphParameters(folder_, bounds);
}

void TFolderGraphParameters::LoadGraphParameters(TGraphBounds& bounds) {
    mechanics::LoadGraphParameters(folder_, bounds);
}

int DecimalsForValue(Extended x) {
    const Extended m = std::fabs(x);
    // The negated test also catches NaN, which gets one decimal.
    if (!(m > 1e-6)) return 1;
    if (!std::isfinite(m)) return 0;
    const Extended a = std::log10(m);
    // The comparisons are strict, so exactly 1000 still gets one decimal. For example, 250 has a
    // logarithm of about 2.4 and gets 1, while 0.05 has about −1.3 and gets 5.
    if (a > 3) return 0;
    if (a > 2) return 1;
    if (a > 1) return 2;
    if (a > 0) return 3;
    if (a > -1) return 4;
    if (a > -2) return 5;
    if (a > -3) return 6;
    if (a > -4) return 7;
    return 8;
}

}  // namespace mechanics
