// Run when the program is built: decodes the packaged PNG icons and writes
// them as C++ arrays of premultiplied pixels (ui/icon_pixels.h).
//
// usage: write_icon_pixels <out.cpp> <size> <png> [<size> <png>]...

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <QImage>
#include <QString>

namespace {

struct Source {
    int size;
    QString png;
};

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s <out.cpp> <size> <png> [<size> <png>]...\n", argv[0]);
        return 2;
    }
    std::vector<Source> sources;
    for (int k = 2; k + 1 < argc; k += 2)
        sources.push_back({std::stoi(argv[k]), QString::fromLocal8Bit(argv[k + 1])});

    std::ofstream out(argv[1]);
    out << "// Written by write_icon_pixels from the packaged PNG icons; not to be edited.\n\n"
           "#include \"ui/icon_pixels.h\"\n\n"
           "namespace kelmora::qt {\nnamespace {\n\n";
    for (const Source& source : sources) {
        // The format a QPixmap keeps on Qt's raster back end, so that the
        // pixels are used as they are.
        const QImage image
            = QImage(source.png).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.width() != source.size || image.height() != source.size) {
            std::fprintf(stderr, "%s: not a %d by %d picture\n", qPrintable(source.png),
                source.size, source.size);
            return 1;
        }
        out << "constexpr std::uint32_t Pixels" << source.size << "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                char pixel[16];
                std::snprintf(pixel, sizeof pixel, "0x%08x,", static_cast<unsigned>(row[x]));
                out << (x % 8 == 0 ? "\n    " : " ") << pixel;
            }
        }
        out << "\n};\n\n";
    }
    out << "}  // namespace\n\nconst std::array<IconPixels, " << sources.size()
        << "> ProgramIconPixels{{";
    for (const Source& source : sources)
        out << "{" << source.size << ", Pixels" << source.size << "}, ";
    out << "}};\n\n}  // namespace kelmora::qt\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: could not be written\n", argv[1]);
        return 1;
    }
    return 0;
}
