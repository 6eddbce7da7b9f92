// One playback tick of six clips: every frame is read from disk, decoded
// and drawn on the paint box. At 25 frames per second a tick has 40 ms.
#include <benchmark/benchmark.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <random>

#include "clipvue/FrameBitmaps.h"
#include "clipvue/Player.h"

namespace fs = std::filesystem;
using namespace clipvue;

namespace {

// Six clips of `frames` frames of w × h in a fresh temporary folder.
fs::path WriteClips(int frames, int w, int h) {
    const fs::path folder =
        fs::temp_directory_path() / ("quorvane-bench-clipvue-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    for (int j = 1; j <= MaxFilms; ++j) {
        const std::string stem = "c" + std::to_string(j);
        for (int k = 1; k <= frames; ++k) {
            QImage frame(w, h, QImage::Format_RGB888);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) frame.setPixel(x, y, qRgb((x + k) & 255, (y * j) & 255, (x ^ y) & 255));
            frame.save(QString::fromStdString((folder / (stem + std::to_string(k) + ".bmp")).string()), "BMP");
        }
        std::ofstream(folder / (stem + ".phf"), std::ios::binary) << "clips\r\n" << stem << "\r\n" << frames << "\r\n";
    }
    return folder;
}

void BM_TickOfSixClips(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0));
    const int h = w * 3 / 4;
    const fs::path folder = WriteClips(8, w, h);
    TFrameBitmaps frames;
    TClipPlayer player(frames);
    player.OpenOneFilm(folder / "c1.phf");
    for (int j = 2; j <= MaxFilms; ++j) player.OpenAdditionalFilm(folder / ("c" + std::to_string(j) + ".phf"));
    player.SetLayout(Films3x2);
    player.ToggleRepeat();
    player.Start();
    QImage canvas(884, 562, QImage::Format_RGB32);
    for (auto _ : state) {
        player.Tick();
        PictureClean(canvas);
        DrawFilms(canvas, frames, MaxFilms, Films3x2);
        benchmark::DoNotOptimize(canvas.constBits());
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_TickOfSixClips)->Arg(160)->Arg(288)->Unit(benchmark::kMillisecond);

}  // namespace
