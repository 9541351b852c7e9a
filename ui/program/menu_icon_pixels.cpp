// Writes the menu icon of a program (packaging/icons) as a C++ header of
// its pixels, for ui::menu_icon: a window then shows its icon without
// reading a PNG file at start, whose decoder and Qt's image reading and
// resource code cost each window about a quarter of a mebibyte.
//
// Usage: menu_icon_pixels OUTPUT PROGRAM PNG...
// The header defines menu_icons::PROGRAM::pictures, one picture a file.

#include <QImage>
#include <QImageReader>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

void write_picture(std::ostringstream& out, const QImage& picture, const std::string& name) {
    out << "inline constexpr std::uint32_t " << name << "[] = {";
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            char value[16];
            std::snprintf(value, sizeof value, "0x%08x,", static_cast<unsigned>(line[x]));
            out << ((x % 8) ? " " : "\n    ") << value;
        }
    }
    out << "\n};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: menu_icon_pixels OUTPUT PROGRAM PNG...\n");
        return 2;
    }
    const std::string program = argv[2];
    std::ostringstream out;
    out << "// Made by menu_icon_pixels from packaging/icons: the menu icon of " << program
        << ",\n// as ARGB pixels, a line after the other.\n"
        << "#pragma once\n\n#include \"ui/program/menu_icon.h\"\n\n#include <cstdint>\n\n"
        << "namespace menu_icons::" << program << " {\n\n";
    std::string pictures;
    for (int i = 3; i < argc; ++i) {
        QImageReader reader(QString::fromLocal8Bit(argv[i]), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (picture.isNull()) {
            std::fprintf(stderr, "menu_icon_pixels: %s: %s\n", argv[i], reader.errorString().toLocal8Bit().constData());
            return 1;
        }
        const std::string name = "size" + std::to_string(picture.width()) + "x" + std::to_string(picture.height());
        write_picture(out, picture, name);
        pictures += "    {" + std::to_string(picture.width()) + ", " + std::to_string(picture.height()) + ", " + name +
                    "},\n";
    }
    out << "\ninline constexpr ui::MenuIconPicture pictures[] = {\n" << pictures << "};\n\n"
        << "}  // namespace menu_icons::" << program << "\n";
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << out.str();
    file.close();
    if (!file) {
        std::fprintf(stderr, "menu_icon_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
