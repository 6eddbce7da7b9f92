/*
 * Writes small clips to disk for the tests and saves their screenshots on request. WriteClip fills
 * each frame with the colour its callback returns; with ClipColour as the callback, a single pixel
 * read back tells which clip and frame was loaded.
 */
#include "tests/clipvue/ClipFixtures.h"

#include <cstdlib>
#include <fstream>

namespace clipfixtures {

namespace fs = std::filesystem;

fs::path WriteClip(const fs::path& folder, const std::string& stem, int frames, int w, int h,
                   const std::function<QColor(int)>& colour) {
    fs::create_directories(folder);
    for (int k = 1; k <= frames; ++k) {
        QImage frame(w, h, QImage::Format_RGB32);
        frame.fill(colour(k));
        frame.save(QString::fromStdString((folder / (stem + std::to_string(k) + ".bmp")).string()), "BMP");
    }
    const fs::path header = folder / (stem + ".phf");
    // Binary mode keeps the CR LF ends as written on every platform.
    std::ofstream(header, std::ios::binary) << folder.filename().string() << "\r\n"
                                            << stem << "\r\n"
                                            << frames << "\r\n";
    return header;
}

QColor ClipColour(int clip, int frame) {
    static const QColor base[] = {QColor(200, 30, 30),  QColor(30, 160, 40),  QColor(40, 60, 220),
                                  QColor(220, 200, 20), QColor(160, 40, 180), QColor(20, 190, 200)};
    // Clips count from 1, and clip 7 would repeat the base of clip 1.
    const QColor c = base[(clip - 1) % 6];
    // Frames of one clip differ in brightness.
    return QColor(c.red() * (20 - frame) / 20, c.green() * (20 - frame) / 20, c.blue() * (20 - frame) / 20);
}

void SaveScreenshot(const QImage& image, const std::string& name) {
    if (const char* dir = std::getenv("QUORVANE_SCREENSHOT_DIR")) {
        fs::create_directories(dir);
        image.save(QString::fromStdString((fs::path(dir) / (name + ".png")).string()), "PNG");
    }
}

}  // namespace clipfixtures
