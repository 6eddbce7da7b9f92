#include "clipvue/Film.h"

#include "platform/Errors.h"
#include "platform/TextFile.h"

namespace clipvue {

namespace fs = std::filesystem;

fs::path TFilm::FramePath(int k) const { return Path / (FileName + std::to_string(k) + ".bmp"); }

TFilm ReadClipHeader(const fs::path& header) {
    platform::TextReader in(header);
    TFilm film;
    in.ReadLine();  // the folder as written; the header may since have moved
    film.FileName = in.ReadLine();
    film.NumberPictures = in.ReadInt();
    if (film.NumberPictures < 0 || film.NumberPictures > MaxFramesInClip)
        throw platform::InputError("Неверное количество кадров " + std::to_string(film.NumberPictures) +
                                   " в строке 3 файла «" + in.Name() + "»");
    // The frames lie beside the header, whatever its folder is called now.
    film.Path = fs::absolute(header).parent_path();
    return film;
}

}  // namespace clipvue
