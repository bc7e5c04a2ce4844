#pragma once

#include "CampoXml.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace kx::xml {

// Reads values out of an XML text by plain text search, without parsing it:
// a caller cuts the text down group by group, each cut kept at a numbered
// level so nested and repeated groups can be walked, then reads fields and
// attributes of the current group.
//
// Fields come back typed: text as QString, integers as int/qint64, decimals
// as double, dates as QDate, date-times as QDateTime, times as QTime; an
// absent date is a null one. Malformed digits in a date or time, and a kind
// that cannot be read, throw ErroXml naming the tag.
class TLeitor
{
public:
    TLeitor();

    QString Arquivo;
    QString Grupo; // what ReadField and ReadAttribute search
    bool FloatIsIntString = false; // decimals written as digits only, the last ones being the places
    QStringList Levels;            // 11 slots; 0 is Arquivo, n the last group cut at level n

    // level 1..10 searches slot level-1; item is 1-based. Empty when absent.
    QString ExtractGroup(int level, const QString &startTag, const QString &endTag = QString(), int item = 1);
    // The first occurrence of tag in Grupo, in any case; a stopTag found
    // before it makes the field absent.
    QVariant ReadField(TFieldKind kind, const QString &tag, const QString &stopTag = QString()) const;
    // attribute with or without its trailing "="; with tag, the first
    // occurrence from that tag on.
    QString ReadAttribute(const QString &attribute, const QString &tag = QString()) const;

    // Each reference decoded once, left to right; CDATA loses only its markers.
    static QString decodificaEntidades(const QString &texto);
};

} // namespace kx::xml
