#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <filesystem>
#include <functional>
#include <string>

#include <ostream>

// Readable colours in failed checks.
inline void PrintTo(const QColor& c, std::ostream* os) {
    *os << "rgb(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace clipfixtures {

// Writes a clip as the export writes it: header `stem`.phf in `folder`
// and frames stem1.bmp .. stemN.bmp of w × h, frame k filled with colour(k).
std::filesystem::path WriteClip(const std::filesystem::path& folder, const std::string& stem, int frames, int w, int h,
                                const std::function<QColor(int)>& colour);

// A colour that tells clip j (1..6) and frame k apart.
QColor ClipColour(int clip, int frame);

// The screenshots of the window tests go to $QUORVANE_SCREENSHOT_DIR when it is set.
void SaveScreenshot(const QImage& image, const std::string& name);

}  // namespace clipfixtures
