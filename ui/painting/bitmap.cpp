#include "bitmap.h"

#include "runtime/file_messages.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace ui {

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

QByteArray read_whole_file(const std::string& file_name) {
    QByteArray bytes;
    runtime::naming_files(runtime::FileUse::Read, {file_name}, [&] {
        if (file_name.empty() || file_name.find('\0') != std::string::npos) throw runtime::EInOutError(3);
        const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(file_name.c_str(), "rb"));
        if (!file) runtime::raise_io_error_from_errno(errno);
        char buffer[65536];
        for (;;) {
            const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
            bytes.append(buffer, static_cast<qsizetype>(got));
            if (got < sizeof buffer) break;
        }
        if (std::ferror(file.get())) runtime::raise_io_error_from_errno(errno);
    });
    return bytes;
}

}  // namespace

EInvalidGraphic::EInvalidGraphic(const std::string& file_name)
    : Exception("Bitmap image is not valid\n" + runtime::wrong_content_line(file_name, "рисунок BMP")) {}

TBitmap::TBitmap(const QImage& picture) : picture_(picture.convertToFormat(QImage::Format_RGB32)) {}

// Read as the BMP picture it must be, by Qt's own reader of the format: a
// reader left to find readers of its own loads every image plugin Qt has
// to ask each whether it reads BMP (none does), which cost the decoration
// editor about a sixth of a mebibyte at start.
void TBitmap::load_from_file(const std::string& file_name) {
    QByteArray bytes = read_whole_file(file_name);
    QBuffer file(&bytes);
    QImageReader reader(&file, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage loaded = reader.read();
    if (loaded.isNull()) throw EInvalidGraphic(file_name);
    picture_ = loaded.convertToFormat(QImage::Format_RGB32);
}

QColor TBitmap::pixel(int x, int y) const {
    if (!picture_.valid(x, y)) return {};
    return QColor(picture_.pixel(x, y));
}

}  // namespace ui
