#include "clipvue/Film.h"

#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"

namespace clipvue {

namespace fs = std::filesystem;

namespace {
// Each line on its own: a header written in one code page and edited in
// another mixes them, and the stem must still name its frames.
std::string DecodeEachLine(const std::string& bytes) {
    std::string text;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        text += platform::DecodeFileText(std::string_view(bytes).substr(start, end - start));
        std::size_t next = end;
        if (next < bytes.size())
            next += (bytes[next] == '\r' && next + 1 < bytes.size() && bytes[next + 1] == '\n') ? 2 : 1;
        text.append(bytes, end, next - end);
        start = next;
    }
    return text;
}

// The frames lie beside the header: a stem that holds folders keeps only
// its last part, so that no header reads pictures from anywhere else.
std::string StemWithoutFolders(const std::string& stem) {
    const auto cut = stem.find_last_of("/\\");
    return cut == std::string::npos ? stem : stem.substr(cut + 1);
}
}  // namespace

fs::path TFilm::FramePath(int k) const { return Path / (FileName + std::to_string(k) + ".bmp"); }

TFilm ReadClipHeader(const fs::path& header) {
    platform::TextReader in =
        platform::TextReader::FromText(DecodeEachLine(platform::ReadFileBytes(header)), header.string());
    TFilm film;
    in.ReadLine();  // the folder as written; the header may since have moved
    film.FileName = StemWithoutFolders(in.ReadLine());
    // A cut header would read as a clip of no frames.
    if (in.Eof())
        throw platform::InputError("Файл «" + in.Name() +
                                   "» не является заголовком ролика: нет строки 3 с количеством кадров");
    film.NumberPictures = in.ReadInt();
    if (film.NumberPictures < 0 || film.NumberPictures > MaxFramesInClip)
        throw platform::InputError("Неверное количество кадров " + std::to_string(film.NumberPictures) +
                                   " в строке 3 файла «" + in.Name() + "»");
    // The frames lie beside the header, whatever its folder is called now.
    film.Path = fs::absolute(header).parent_path();
    return film;
}

}  // namespace clipvue
