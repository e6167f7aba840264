/*
 * Maps fonts, pens, label blocks and whole axes onto single INI keys, with a reader and a writer
 * for each kind. The small pairs are building blocks: labels contain a font, and an axis contains
 * pens, labels and fonts. Readers pass the caller's current value as the fallback, so the object
 * must hold sensible defaults before the call. Writers join their steps with && and stop at the
 * first failure, which can leave a group partly written. A key changed in a reader must change in
 * its writer too.
 */
#include "charts/TMyInifile.h"

namespace lomira {

namespace {

QString key(const QString& ident, const char* suffix) {
    return ident + QLatin1String(suffix);
}

} // namespace

void TMyInifile::ReadFont(const QString& section, const QString& ident, TFontInfo& font) const {
    font.name = readString(section, key(ident, "_NAME"), font.name);
    // The fallback is cast to int, which would cut a fractional size, so the size is assigned only
    // when the key exists.
    if (hasKey(section, key(ident, "_SIZE")))
        font.size = readInteger(section, key(ident, "_SIZE"), static_cast<int>(font.size));
    // The mask drops bits other than the four known styles. Testing for the key first keeps the
    // mask away from a style that was not stored.
    if (hasKey(section, key(ident, "_STYLE")))
        font.style = readInteger(section, key(ident, "_STYLE"), font.style) &
                     (fsBold | fsItalic | fsUnderline | fsStrikeOut);
    font.color = readInteger(section, key(ident, "_COLOR"), font.color);
}

bool TMyInifile::WriteFont(const QString& section, const QString& ident, const TFontInfo& font) {
    // The size is written as an integer, so 10.5 is stored as 10.
    return writeString(section, key(ident, "_NAME"), font.name) &&
           writeInteger(section, key(ident, "_SIZE"), static_cast<int>(font.size)) &&
           writeInteger(section, key(ident, "_STYLE"), font.style) &&
           writeInteger(section, key(ident, "_COLOR"), font.color);
}

void TMyInifile::ReadLine(const QString& section, const QString& ident, TLineProp& line) const {
    line.color = readInteger(section, key(ident, "_COLOR"), line.color);
    line.width = readInteger(section, key(ident, "_WIDTH"), static_cast<int>(line.width));
    const int style = readInteger(section, key(ident, "_STYLE"), line.style);
    // A number outside the pen style range is ignored and the current style stays, so no undefined
    // enumerator reaches the drawing code.
    if (style >= psSolid && style <= psInsideFrame)
        line.style = static_cast<TPenStyle>(style);
}

bool TMyInifile::WriteLine(const QString& section, const QString& ident, const TLineProp& line) {
    return writeInteger(section, key(ident, "_COLOR"), line.color) &&
           writeInteger(section, key(ident, "_WIDTH"), static_cast<int>(line.width)) &&
           writeInteger(section, key(ident, "_STYLE"), line.style);
}

void TMyInifile::ReadLabels(const QString& section, const QString& ident, TLabels& labels) const {
    labels.visible = readBool(section, key(ident, "_VISIBLE"), labels.visible);
    // Suffixes pile up: ident "LABELS" becomes "LABELS_FONT" here, and ReadFont then looks up
    // "LABELS_FONT_NAME", "LABELS_FONT_SIZE" and so on.
    ReadFont(section, key(ident, "_FONT"), labels.font);
    labels.dist = readFloat(section, key(ident, "_DIST"), labels.dist);
    labels.koma = readInteger(section, key(ident, "_KOMA"), labels.koma);
}

bool TMyInifile::WriteLabels(const QString& section, const QString& ident, const TLabels& labels) {
    return writeBool(section, key(ident, "_VISIBLE"), labels.visible) &&
           WriteFont(section, key(ident, "_FONT"), labels.font) &&
           writeFloat(section, key(ident, "_DIST"), labels.dist) &&
           writeInteger(section, key(ident, "_KOMA"), labels.koma);
}

// The key names carry no axis prefix, so two axes need two different sections or they would share
// their values.
void TMyInifile::ReadAxis(const QString& section, TRAxis& axis) const {
    axis.visible = readBool(section, QStringLiteral("VISIBLE"), axis.visible);
    ReadLine(section, QStringLiteral("LINE"), axis.Line);
    axis.MinorCount = readInteger(section, QStringLiteral("MINOR_TICS_COUNT"), axis.MinorCount);
    ReadLine(section, QStringLiteral("TICKS_LINE"), axis.TicksLine);
    axis.TicksVisible = readBool(section, QStringLiteral("TICKS_VISIBLE"), axis.TicksVisible);
    axis.TicksLength = readFloat(section, QStringLiteral("TICKS_LENGTH"), axis.TicksLength);
    axis.MinorTicksLength =
        readFloat(section, QStringLiteral("TICKS_MINOR_LENGTH"), axis.MinorTicksLength);
    ReadLabels(section, QStringLiteral("LABELS"), axis.Labels);
    ReadFont(section, QStringLiteral("TITLE_FONT"), axis.Title.font);
    axis.Title.dist = readFloat(section, QStringLiteral("TITLE_DIST"), axis.Title.dist);
    const int align = readInteger(section, QStringLiteral("TITLE_ALIGN"), axis.Title.align);
    // The check relies on taLeftJustify and taCenter being the lowest and highest alignment
    // values; other numbers leave the alignment as it was.
    if (align >= taLeftJustify && align <= taCenter)
        axis.Title.align = static_cast<TAlignment>(align);
    // Going through SetName cuts a longer name from the file to kMaxNameLength characters.
    axis.SetName(readString(section, QStringLiteral("NAME"), axis.Name));
    ReadFont(section, QStringLiteral("NAME_FONT"), axis.NameFont);
    axis.NameDist = readFloat(section, QStringLiteral("NAME_DIST"), axis.NameDist);
}

bool TMyInifile::WriteAxis(const QString& section, const TRAxis& axis) {
    // These keys must match ReadAxis letter for letter, including the spelling "MINOR_TICS_COUNT",
    // or existing files lose the setting.
    return writeBool(section, QStringLiteral("VISIBLE"), axis.visible) &&
           WriteLine(section, QStringLiteral("LINE"), axis.Line) &&
           writeInteger(section, QStringLiteral("MINOR_TICS_COUNT"), axis.MinorCount) &&
           WriteLine(section, QStringLiteral("TICKS_LINE"), axis.TicksLine) &&
           writeBool(section, QStringLiteral("TICKS_VISIBLE"), axis.TicksVisible) &&
           writeFloat(section, QStringLiteral("TICKS_LENGTH"), axis.TicksLength) &&
           writeFloat(section, QStringLiteral("TICKS_MINOR_LENGTH"), axis.MinorTicksLength) &&
           WriteLabels(section, QStringLiteral("LABELS"), axis.Labels) &&
           WriteFont(section, QStringLiteral("TITLE_FONT"), axis.Title.font) &&
           writeFloat(section, QStringLiteral("TITLE_DIST"), axis.Title.dist) &&
           writeInteger(section, QStringLiteral("TITLE_ALIGN"), axis.Title.align) &&
           writeString(section, QStringLiteral("NAME"), axis.Name) &&
           WriteFont(section, QStringLiteral("NAME_FONT"), axis.NameFont) &&
           writeFloat(section, QStringLiteral("NAME_DIST"), axis.NameDist);
}

} // namespace lomira
