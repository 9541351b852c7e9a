// content_check map-png N OUT.png [--spawns]
//     Map N of the current folder as the map view shows it, as a PNG file.

#include "command_line.h"
#include "map_picture.h"
#include "runtime/code_page.h"
#include "runtime/exceptions.h"

#include <QImage>
#include <QString>

namespace content_check {

namespace {

int map_png_run(const TInvocation& invocation) {
    if (invocation.words.size() != 2)
        return invocation.usage_error({"нужны номер карты и файл рисунка", "a map number and a picture file are needed"});
    const std::string& out = invocation.words[1];
    try {
        // Painting into an image needs no application object, and so no
        // screen and no platform plugin.
        const QImage picture = map_picture(runtime::utf8_to_ansi(invocation.words[0]), invocation.has("--spawns"));
        if (!picture.save(QString::fromStdString(out), "PNG"))
            return invocation.fail(kFailed, {out + ": файл не записан", out + ": the file could not be written"});
        return invocation.done({runtime::utf8_to_ansi(out)});
    } catch (const runtime::Exception& failure) {
        return invocation.fail(kFailed, {failure.what(), failure.what()});
    }
}

}  // namespace

TCommand map_png_command() {
    return {"map-png", {"map-png N ФАЙЛ.png [--spawns]", "map-png N OUT.png [--spawns]"}, {{"--spawns", false}},
            map_png_run};
}

}  // namespace content_check
