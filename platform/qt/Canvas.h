#pragma once
// A drawing surface over a QImage with the old platform's canvas rules, for
// renderers that draw pictures of cells and lines:
// - a pen (colour, width) with a current position; a line leaves out its last
//   pixel when the pen is one pixel wide, so a closed path is drawn once;
// - a brush; a rectangle fills [x1, x2) x [y1, y2) with the brush and draws
//   its outline on the border pixels inside that area with the pen;
// - text is written opaque on the brush colour, its top-left corner at the
//   given point, the font size in points at 96 pixels per inch.
// Lines, rectangles and pixels are rasterised here, straight into the image
// (32-bit formats), never antialiased; text goes through QPainter with
// antialiasing off. An origin shifts every coordinate: a picture drawn in
// its own coordinates lands in the image with (origin) at the image's (0, 0).
// Everything outside the image is clipped.
#include <QImage>
#include <filesystem>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/Color.h"

namespace platform {

class TCanvas {
public:
    TCanvas() = default;
    explicit TCanvas(QImage* image) : image_(image) {}

    // The image drawn on; the state (pen, brush, font) stays.
    void Bind(QImage* image) { image_ = image; }
    QImage* Image() const { return image_; }
    void SetOrigin(int x, int y) {
        originX_ = x;
        originY_ = y;
    }
    int OriginX() const { return originX_; }
    int OriginY() const { return originY_; }

    TColor PenColor = clBlack;
    int PenWidth = 1;
    TColor BrushColor = clWhite;
    int FontSize = 8;
    TColor FontColor = clBlack;

    // Pen and brush at once.
    void SetColors(TColor pen, TColor brush) {
        PenColor = pen;
        BrushColor = brush;
    }

    void MoveTo(int x, int y) {
        penX_ = x;
        penY_ = y;
    }
    int PenX() const { return penX_; }
    int PenY() const { return penY_; }
    // A line from the current position to (x, y), which becomes current.
    void LineTo(int x, int y);
    void Line(int x1, int y1, int x2, int y2) {
        MoveTo(x1, y1);
        LineTo(x2, y2);
    }
    // MoveTo the first point, LineTo each following one.
    void Polyline(std::initializer_list<std::pair<int, int>> points);
    // Filled with the brush, outlined with the pen; corners in any order.
    void Rectangle(int x1, int y1, int x2, int y2);
    // The ellipse inscribed in [x1, x2) x [y1, y2): pixels whose centres lie
    // inside, filled with the brush; those within the pen's width of its edge
    // take the pen. Corners in any order.
    void Ellipse(int x1, int y1, int x2, int y2);
    // A four-cornered polygon filled with the brush (pixels whose centres lie
    // inside, no antialiasing) and outlined with the pen as a closed path.
    void Polygon4(const int x[4], const int y[4]);
    // [x1, x2) x [y1, y2) in one colour; the state is not touched.
    void FillRect(int x1, int y1, int x2, int y2, TColor color);
    // The whole image in one colour, whatever the origin.
    void Clear(TColor color);
    void SetPixel(int x, int y, TColor color);
    // Colour of a pixel; black outside the image.
    TColor Pixel(int x, int y) const;
    // Opaque text on the brush colour in the font colour.
    void TextOut(int x, int y, const std::string& utf8);
    // The box TextOut fills for a text, in pixels.
    int TextWidth(const std::string& utf8) const;
    int TextHeight() const;
    // Copies `source` with its top-left corner at (x, y).
    void Draw(int x, int y, const QImage& source);

    // The image's rows for pictures that write many pixels themselves, in
    // image coordinates (the origin is not applied); null bits for no image.
    // Valid while the image is neither replaced nor shared.
    struct Pixels {
        uchar* bits = nullptr;
        qsizetype stride = 0;
        int width = 0;
        int height = 0;
        QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(bits + y * stride); }
    };
    Pixels OpenPixels() {
        const Surface s = Open();
        return {s.bits, s.stride, s.width, s.height};
    }

    // A line as a recording canvas keeps it: image pixels, the pen's colour
    // and width; or with `fill` the rectangle [x1, x2) x [y1, y2) of FillRect
    // or SetPixel in that colour.
    struct LineRecord {
        long long x1, y1, x2, y2;
        QRgb colour;
        int width;
        bool fill = false;
    };
    // While `into` is set the canvas draws nothing: its lines, FillRect and
    // SetPixel are appended there (nothing else may be drawn; the pen moves
    // as it would). Pictures whose lines are found on several threads record
    // them on a copy of the canvas each and draw them in their order with
    // ReplayColumns: the same pixels as drawn at once.
    void Record(std::vector<LineRecord>* into) { record_ = into; }
    // Draws recorded lines in their order, only their pixels in image columns
    // [from, to), into pixels opened before: columns apart may be drawn on
    // several threads. The pen is not touched.
    static void ReplayColumns(const Pixels& pixels, const std::vector<LineRecord>& lines, int from, int to);

    // While a batch lasts the image's pixels are looked up once, not at
    // every line: for pictures of many thousand lines. The image must not be
    // replaced or shared meanwhile.
    class Batch {
    public:
        explicit Batch(TCanvas& canvas) : canvas_(canvas) { ++canvas_.batch_; }
        ~Batch() {
            if (--canvas_.batch_ == 0) canvas_.held_ = Surface();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        TCanvas& canvas_;
    };

private:
    struct Surface {
        uchar* bits = nullptr;
        qsizetype stride = 0;
        int width = 0;
        int height = 0;
        // Pixels are drawn in columns [left, right) only.
        int left = 0;
        int right = 0x7FFFFFFF;
        explicit operator bool() const { return bits != nullptr; }
        void Plot(int x, int y, QRgb c) const {
            if (x >= 0 && y >= 0 && x < width && y < height && x >= left && x < right)
                reinterpret_cast<QRgb*>(bits + y * stride)[x] = c;
        }
    };
    // The image's pixels, ready for writing (null for no image); in a batch
    // those looked up first, without a call (every line of a picture asks).
    Surface Open() { return batch_ > 0 && held_ ? held_ : OpenImage(); }
    Surface OpenImage();
    // A line in image pixels with the given pen.
    static void RasterLine(const Surface& s, long long x0, long long y0, long long x1, long long y1, QRgb c, int width);
    static void Stamp(const Surface& s, int x, int y, QRgb c, int width);

    QImage* image_ = nullptr;
    std::vector<LineRecord>* record_ = nullptr;
    int batch_ = 0;
    Surface held_;
    int originX_ = 0;
    int originY_ = 0;
    int penX_ = 0;
    int penY_ = 0;
};

// Pixels a character of a number label may take in the canvas font of
// `fontSize` points (the widest of the digits, signs, separators and the
// exponent letter): labels sized by it fit whatever the font. Without a
// GUI application (pure model tests) the old fixed width of 7.
int LabelCharWidth(int fontSize = 8);

// A colour $BBGGRR as an opaque QRgb.
inline QRgb ToRgb(TColor c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }

// Writes a picture as a BMP file through the suite's atomic save, with its
// refusals (read-only file, folder in the way) and messages. Raises IOError;
// the old file is then untouched.
void SaveBitmapFile(const QImage& image, const std::filesystem::path& path);

}  // namespace platform
