#pragma once
// What the automaton editors' description pages are drawn with: a white
// page, a title over a text block, and a 2×2 block of cells.
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <string>

namespace description {

inline const QColor kInk(34, 34, 34), kTitle(31, 63, 102), kWall(120, 120, 120);

inline QImage Page(int width, int height) {
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

// Paints a title and a text block across the page; returns the y below the text.
inline int Text(QPainter& p, const QString& title, const QString& text, int top = 24) {
    const int width = p.device()->width();
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(22);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kTitle);
    p.drawText(QRect(24, top, width - 48, 60), Qt::TextWordWrap, title);
    f.setPixelSize(15);
    f.setBold(false);
    p.setFont(f);
    p.setPen(kInk);
    const QRect box(24, top + 60, width - 48, 2000);
    const QRect used = p.boundingRect(box, Qt::TextWordWrap, text);
    p.drawText(box, Qt::TextWordWrap, text);
    return used.bottom() + 20;
}

// One 2×2 block at (x, y) with cells of `size` pixels: types in block order
// (lower left, lower right, upper left, upper right); type 1 in `one`.
inline void Block(QPainter& p, int x, int y, int size, const int* types, const QColor& one) {
    const int cells[4][2] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    for (int c = 0; c < 4; ++c) {
        const QRect r(x + cells[c][0] * size, y + cells[c][1] * size, size, size);
        p.fillRect(r, types[c] == 1 ? one : types[c] == 8 ? kWall : Qt::black);
        p.setPen(QColor(90, 90, 90));
        p.drawRect(r);
    }
}

// The tools' main: `TOOL FOLDER` on the command line, Qt offscreen, then
// draw(save) with save(page, n) writing FOLDER/PREFIX-n.png. Exit code 0 when
// every page was written.
template <class Draw>
int RunPageTool(int argc, char** argv, const char* tool, const std::string& prefix, Draw draw) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", tool);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    auto save = [&folder, &prefix](const QImage& page, int n) {
        const std::filesystem::path file = folder / (prefix + "-" + std::to_string(n) + ".png");
        return page.save(QString::fromStdString(file.string()), "PNG");
    };
    return draw(save) ? 0 : 1;
}

}  // namespace description
