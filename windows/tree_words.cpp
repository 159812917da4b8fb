#include "tree_words.h"

#include <algorithm>

#include <QStringList>

#include "chain_settings.h"

namespace velmoran {

namespace {

QString Defence(const mMain::TreeTerritory& territory)
{
    QStringList parts;
    if (territory.dice > 0)
        parts << TreeWords::tr("%n dice", "", territory.dice);
    if (territory.bonus == mMain::DieBonus::High)
        parts << TreeWords::tr("highest die +1");
    else if (territory.bonus == mMain::DieBonus::All)
        parts << TreeWords::tr("every die +1");
    return parts.join(QStringLiteral(", "));
}

QString Label(const mMain::TreeTerritory& territory, const QLocale& locale)
{
    const QString defence = Defence(territory);
    const QString count = locale.toString(territory.defenders);
    return defence.isEmpty() ? count : TreeWords::tr("%1 (%2)").arg(count, defence);
}

// A territory and what is attacked from it: one territory after it continues the line ("5,
// then 3, then 2"); several are listed, each with what follows it in parentheses.
QString Describe(const mMain::TerritoryTree& tree, std::int32_t index, const QLocale& locale)
{
    QString words = Label(tree.territories[std::size_t(index)], locale);
    const std::vector<std::int32_t> children = tree.ChildrenOf(index);
    if (children.size() == 1)
        return TreeWords::tr("%1, then %2").arg(words, Describe(tree, children.front(), locale));
    if (children.empty())
        return words;
    QStringList listed;
    for (const std::int32_t child : children) {
        const QString next = Describe(tree, child, locale);
        listed << (tree.ChildrenOf(child).empty() ? next : TreeWords::tr("(%1)").arg(next));
    }
    //: A territory and those attacked from it: "5, then 3 and 2 from it".
    return TreeWords::tr("%1, then %2 from it").arg(words, locale.createSeparatedList(listed));
}

}  // namespace

QString TreeWords::AsRead(const mMain::TerritoryTree& tree, const QLocale& locale)
{
    const std::vector<std::int32_t> top = tree.ChildrenOf(-1);
    QStringList branches;
    for (const std::int32_t first : top)
        branches << Describe(tree, first, locale);
    QString words = branches.value(0);
    if (branches.size() > 1) {
        // All from home: the last branch says so for them all ("4; 3 from home").
        const QString last = branches.takeLast();
        //: The last of the territories attacked from the attacker's own: "4 from home".
        words = branches.join(QStringLiteral("; ")) + QStringLiteral("; ") + tr("%1 from home").arg(last);
    }
    //: A tree as read from the defender's armies: "6 territories: 5, then 3 and 2 from it; 4 from home".
    return tr("%n territories: %1", "", int(tree.territories.size())).arg(words);
}

QString TreeWords::Territory(const mMain::TerritoryTree& tree, std::int32_t index, const QLocale& locale)
{
    //: A territory of a tree by its place in the text and its defence: "#2 (3)".
    return tr("#%1 (%2)").arg(index + 1).arg(Label(tree.territories[std::size_t(index)], locale));
}

QString TreeWords::Problem(const mMain::TreeText& read, const QString& typed)
{
    using P = mMain::TreeText::Problem;
    QString what;
    switch (read.problem) {
    case P::Empty: what = tr("an empty branch"); break;
    case P::NotANumber: what = tr("a territory that does not start with its count"); break;
    case P::OutOfRange: what = tr("a count not from 1 to %1, or dice not from 1").arg(mMain::kMaxArmies); break;
    case P::UnknownDefence: what = tr("a defence other than d and a number of dice, h or a"); break;
    case P::Unbalanced: what = tr("a parenthesis without its partner"); break;
    case P::TooMany: what = tr("more than %1 territories").arg(mMain::kMaxTreeTerritories); break;
    case P::TooManyBranches: what = tr("more than %1 territories attacked from one").arg(mMain::kMaxBranches); break;
    case P::TooManyArmies: what = tr("more than %1 armies in all").arg(mMain::kMaxChainDefenders); break;
    case P::Unexpected: what = tr("a character out of place"); break;
    case P::None: return QString();
    }
    // The place as a character of the text (the reader counts bytes), marked where it lies.
    const QByteArray bytes = typed.toUtf8();
    const int at = int(QString::fromUtf8(bytes.left(qsizetype(std::min<std::size_t>(read.position, bytes.size())))).size());
    constexpr int kAround = 12;
    const int from = std::max(0, at - kAround);
    QString shown = typed.mid(from, at - from) + QChar(0x25B8) + typed.mid(at, kAround);
    if (from > 0)
        shown.prepend(QChar(0x2026));
    if (at + kAround < typed.size())
        shown.append(QChar(0x2026));
    //: %1 what is wrong, %2 the character it lies at (from 1), %3 the text with a mark at that place.
    return tr("%1 at character %2: %3").arg(what).arg(at + 1).arg(shown);
}

}  // namespace velmoran
