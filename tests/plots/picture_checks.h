#pragma once

// What a written picture must be, format by format, read back as a user's tools read it.

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace velmoran::test {

// Each format's own check of the file; an empty string when it passes, else what is wrong.
// The count is the bars or cells: the only elements drawn as paths. A PNG has the pixels of the
// picture's logical canvas: the usual pictures' 1600 × 1200, or the defender card's A4 shape.
inline QString CheckPicture(const QString& file, int expectedPaths, QSize png = QSize(1600, 1200))
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot open %1").arg(file);
    const QByteArray bytes = in.readAll();
    if (file.endsWith(QLatin1String(".png"))) {
        QImage image;
        if (!image.loadFromData(bytes, "PNG"))
            return QStringLiteral("not a PNG");
        if (image.size() != png)
            return QStringLiteral("PNG of %1 x %2").arg(image.width()).arg(image.height());
        return {};
    }
    if (file.endsWith(QLatin1String(".svg"))) {
        QXmlStreamReader xml(bytes);
        int paths = 0;
        bool svg = false;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            svg = svg || xml.name() == QLatin1String("svg");
            paths += xml.name() == QLatin1String("path") ? 1 : 0;
        }
        if (xml.hasError())
            return QStringLiteral("SVG not well-formed: %1").arg(xml.errorString());
        if (!svg || paths != expectedPaths)
            return QStringLiteral("SVG with %1 paths, not %2").arg(paths).arg(expectedPaths);
        return {};
    }
    if (!bytes.startsWith("%PDF-"))
        return QStringLiteral("not a PDF");
    const auto pages = QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])")));
    if (pages != 1)
        return QStringLiteral("PDF with %1 pages").arg(pages);
    return {};
}

// A one-page PDF's page, in points, as its MediaBox gives it; empty where it has none.
inline QSizeF PdfPageSize(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"))
            .match(QString::fromLatin1(in.readAll()));
    if (!box.hasMatch())
        return {};
    return QSizeF(box.captured(1).toDouble(), box.captured(2).toDouble());
}

// Every text element's content of an SVG file, in order; none where it cannot be read.
inline QStringList SvgTextsIn(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(in.readAll());
    QStringList texts;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    return texts;
}

}  // namespace velmoran::test
