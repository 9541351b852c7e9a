/*
 * Prints lists of references and the results of edits, as lines of text or as one JSON object, and
 * chooses the exit status. print_reference_list and print_edit are the entry points; they pick the
 * format and pass each item to a helper that writes straight to the stream. In text form the
 * results go to out and the problems to err, while JSON puts everything on out. Braces are closed
 * by the destructor of TJsonObject, so the scopes in the code decide where an object ends.
 */
#include "edit_output.h"

#include "content_check/command_line.h"
#include "runtime/code_page.h"

namespace content_check::references {

namespace {

// Callers also pass temporary texts, so the returned reference must be used within the same
// expression and not be stored.
const std::string& said(const TText& text, Language language) { return in_language(text, language); }

std::string label_of(const content::fields::TLabel& label, Language language) {
    return "«" + (language == Language::English ? label.en : label.ru) + "»";
}

std::string diagnostic_line(const TDiagnostic& d, Language language) {
    std::string line = visible_text(d.file) + ":" + num(d.line);
    // Field 0 stands for the whole line and is left out: "a.txt:3: error: " against "a.txt:3:2:
    // error: ".
    if (d.field != 0) line += ":" + num(d.field);
    return line + (d.severity == Severity::Error ? ": error: " : ": warning: ") + said(d.message, language);
}

// A JSON member: "name":value, with the comma before all but the first.
class TJsonObject {
public:
    // The opening brace is written here and the closing one by the destructor, so the object must
    // go out of scope before anything that follows it is written.
    explicit TJsonObject(std::ostream& out) : out_(out) { out_ << '{'; }
    ~TJsonObject() { out_ << '}'; }
    // Writes the comma, the name and the colon, then returns the stream. The caller must write
    // exactly one value to it before the next call, or the JSON breaks.
    std::ostream& member(const char* name) {
        out_ << (first_ ? "" : ",") << '"' << name << "\":";
        first_ = false;
        return out_;
    }

private:
    std::ostream& out_;
    bool first_ = true;
};

template <typename T, typename Write>
void json_array(std::ostream& out, const std::vector<T>& items, Write write) {
    out << '[';
    // Empty before the first item and a comma from then on, so that two items give [a,b] and an
    // empty vector gives [].
    const char* separator = "";
    for (const T& item : items) {
        out << separator;
        write(item);
        separator = ",";
    }
    out << ']';
}

// File names and map numbers are held in an 8-bit code page and have to become UTF-8 first;
// titles, labels and messages go to json_string as they are.
std::string json_ansi(const std::string& ansi) { return json_string(runtime::ansi_to_utf8(ansi)); }

void reference_json(std::ostream& out, const TListedReference& reference, Language language) {
    TJsonObject object(out);
    object.member("file") << json_ansi(reference.file);
    object.member("line") << reference.line;
    object.member("field") << reference.column;
    // Record 0 marks a reference that sits in a map cell. A reader of the JSON gets either
    // "record" or the three members "map", "x" and "y", never both.
    if (reference.record != 0) {
        object.member("record") << reference.record;
    } else {
        object.member("map") << json_ansi(reference.map_number);
        object.member("x") << reference.x;
        object.member("y") << reference.y;
    }
    object.member("title") << json_string(said(reference.title, language));
    object.member("label") << json_string(language == Language::English ? reference.label.en : reference.label.ru);
    object.member("value") << reference.value;
    // Leaving early still closes the object through its destructor; "cleared" is absent then, not
    // an empty array.
    if (reference.cleared.empty()) return;
    // The member call is an argument, so the name is written before json_array writes its bracket.
    // Each inner object closes when the lambda returns, ahead of the next comma.
    json_array(object.member("cleared"), reference.cleared, [&](const TListedField& field) {
        TJsonObject set(out);
        set.member("field") << field.position;
        set.member("label") << json_string(language == Language::English ? field.label.en : field.label.ru);
        set.member("from") << field.from;
        set.member("to") << field.to;
    });
}

void diagnostic_json(std::ostream& out, const TDiagnostic& d, Language language) {
    TJsonObject object(out);
    object.member("file") << json_ansi(d.file);
    object.member("line") << d.line;
    // Written even when it is 0, unlike in the text form, so the members are the same for every
    // diagnostic.
    object.member("field") << d.field;
    object.member("severity") << (d.severity == Severity::Error ? "\"error\"" : "\"warning\"");
    object.member("message") << json_string(said(d.message, language));
}

// What the edit did to the file: "вставлено записей: 2 (5–6), сдвинуто ссылок: 3".
std::string effects(const TFileChange& change, Language language) {
    const bool lines = change.shape == content::fields::Shape::NameList;
    const TEditCounts& c = change.counts;
    std::vector<TText> parts;
    if (c.inserted) {
        // Three records inserted at 4 give "4–6", since 4 + 3 - 1 is 6; a single one gives just
        // its number.
        const std::string span = c.inserted == 1 ? num(c.inserted_at)
                                                 : num(c.inserted_at) + "–" + num(c.inserted_at + c.inserted - 1);
        parts.push_back({(lines ? "вставлено строк: " : "вставлено записей: ") + num(c.inserted) + " (" + span + ")",
                         (lines ? "lines inserted: " : "records inserted: ") + num(c.inserted) + " (" + span + ")"});
    }
    if (c.deleted)
        parts.push_back({(lines ? "удалена строка " : "удалена запись ") + num(c.deleted),
                         (lines ? "line " : "record ") + num(c.deleted) + " deleted"});
    if (c.references_moved)
        parts.push_back({"сдвинуто ссылок: " + num(c.references_moved), "references moved: " + num(c.references_moved)});
    if (c.references_cleared)
        parts.push_back(
            {"снято ссылок: " + num(c.references_cleared), "references cleared: " + num(c.references_cleared)});
    // A file without any counted effect gets "cells replaced: 0", so that its line is never left
    // with nothing after the name.
    if (c.cells_changed || parts.empty())
        parts.push_back({"заменено клеток: " + num(c.cells_changed), "cells replaced: " + num(c.cells_changed)});
    std::string text;
    for (const TText& part : parts) text += (text.empty() ? "" : ", ") + said(part, language);
    return text;
}

void file_json(std::ostream& out, const TFileChange& change) {
    TJsonObject object(out);
    object.member("file") << json_ansi(change.file);
    // A map grid has the member even if its number is empty; other files have it just when they
    // belong to a map.
    if (!change.map_number.empty() || change.shape == content::fields::Shape::MapGrid)
        object.member("map") << json_ansi(change.map_number);
    object.member("changed") << (change.changed ? "true" : "false");
    object.member("inserted") << change.counts.inserted;
    object.member("inserted_at") << change.counts.inserted_at;
    object.member("deleted") << change.counts.deleted;
    object.member("references_moved") << change.counts.references_moved;
    object.member("references_cleared") << change.counts.references_cleared;
    object.member("cells_changed") << change.counts.cells_changed;
}

int status_of(Verdict verdict) {
    switch (verdict) {
        case Verdict::Done: return kClean;
        case Verdict::Refused: return kFailed;
        // Leaves the switch for the return below, which also gives a value to a verdict outside
        // the enumerators.
        case Verdict::CannotRun: break;
    }
    return kCannotRun;
}

// The inner block ends the object's life, so that its closing brace is written before the line
// break.
void print_stop_json(const TSpeech& speech, const TFolderEdit& edit, std::ostream& out) {
    {
        TJsonObject object(out);
        object.member("error") << json_string(said(edit.message, speech.language));
        json_array(object.member("references"), edit.references,
                   [&](const TListedReference& each) { reference_json(out, each, speech.language); });
        json_array(object.member("findings"), edit.findings,
                   [&](const TDiagnostic& each) { diagnostic_json(out, each, speech.language); });
    }
    out << '\n';
}

void print_done_json(const TSpeech& speech, const TFolderEdit& edit, bool dry_run, std::ostream& out) {
    {
        TJsonObject object(out);
        object.member("dry_run") << (dry_run ? "true" : "false");
        // Names just the files that were really written, so it is empty in a dry run. What a dry
        // run would change is told by the "changed" member of each entry in "files".
        std::vector<std::string> written;
        if (!dry_run)
            for (const TFileChange& change : edit.files)
                if (change.changed) written.push_back(change.file);
        json_array(object.member("written"), written, [&](const std::string& file) { out << json_ansi(file); });
        json_array(object.member("files"), edit.files, [&](const TFileChange& each) { file_json(out, each); });
        // The same edit.references go under "cleared" here, but under "references" when the edit
        // was stopped.
        json_array(object.member("cleared"), edit.references,
                   [&](const TListedReference& each) { reference_json(out, each, speech.language); });
    }
    out << '\n';
}

}  // namespace

std::string reference_line(const TListedReference& reference, Language language) {
    std::string line = visible_text(reference.file) + ":" + num(reference.line) + ":" + num(reference.column) + ": " +
                       said(reference.title, language) + ", " + label_of(reference.label, language);
    for (std::size_t k = 0; k < reference.cleared.size(); ++k) {
        const TListedField& field = reference.cleared[k];
        const std::string change = num(field.from) + " → " + num(field.to);
        // The first change belongs to the label already on the line, so it goes without one; later
        // fields bring their own. Clearing 7 to 0 along with a second field from 2 to 0 ends the
        // line as «A»: 7 → 0 (and «B»: 2 → 0).
        if (k == 0) line += ": " + change;
        else line += std::string(language == Language::English ? " (and " : " (и ") + label_of(field.label, language) +
                     ": " + change + ")";
    }
    return line;
}

int print_reference_list(const TSpeech& speech, const TReferenceList& list, std::ostream& out, std::ostream& err) {
    const Language language = speech.language;
    if (speech.format == OutputFormat::Json) {
        {
            TJsonObject object(out);
            object.member("target") << json_string(said(list.target, language));
            json_array(object.member("references"), list.references,
                       [&](const TListedReference& each) { reference_json(out, each, language); });
            json_array(object.member("unread"), list.unread,
                       [&](const TDiagnostic& each) { diagnostic_json(out, each, language); });
        }
        out << '\n';
    } else {
        for (const TListedReference& reference : list.references) out << reference_line(reference, language) << '\n';
        out << speech.program << ": " << said(list.target, language)
            << (language == Language::English ? ": references: " : ": ссылок: ") << list.references.size() << '\n';
        // These go to err, so that out holds just the references and their number even when some
        // files were not searched.
        for (const TDiagnostic& d : list.unread) err << diagnostic_line(d, language) << '\n';
        if (!list.unread.empty())
            err << speech.program << ": "
                << said({"файлы выше не читаются так, как их читают программы: ссылки в них не искались",
                         "the files above cannot be read as the programs read them: they were not searched"},
                        language)
                << '\n';
    }
    // One unread file is enough for kCannotRun in both formats, even if references were found,
    // because the list may lack some.
    return list.unread.empty() ? kClean : kCannotRun;
}

int print_edit(const TSpeech& speech, const TFolderEdit& edit, bool dry_run, std::ostream& out, std::ostream& err) {
    const Language language = speech.language;
    if (speech.format == OutputFormat::Json) {
        if (edit.verdict == Verdict::Done) print_done_json(speech, edit, dry_run, out);
        else print_stop_json(speech, edit, out);
        return status_of(edit.verdict);
    }
    // Printed before the verdict is looked at: for a finished edit and for a stopped one alike,
    // the references come first and on out.
    for (const TListedReference& reference : edit.references) out << reference_line(reference, language) << '\n';
    if (edit.verdict != Verdict::Done) {
        for (const TDiagnostic& d : edit.findings) err << diagnostic_line(d, language) << '\n';
        err << speech.program << ": " << said(edit.message, language) << '\n';
        return status_of(edit.verdict);
    }
    for (const TFileChange& change : edit.files)
        out << visible_text(change.file) << ": " << effects(change, language) << '\n';
    const std::string changed = num(edit.files_changed());
    out << speech.program << ": "
        << (dry_run ? said({"--dry-run: ничего не записано, изменилось бы файлов: " + changed,
                            "--dry-run: nothing written, files that would change: " + changed},
                           language)
                    : said({"изменено файлов: " + changed, "files changed: " + changed}, language))
        << '\n';
    return kClean;
}

}  // namespace content_check::references
