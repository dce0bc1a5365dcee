/*
 * Builds the status line from a composition's outcome: nothing when nothing was composed or
 * nothing shrank, a refusal naming the exam size when the page cannot fit, otherwise each reduced
 * size in one sentence.
 */
#include "FitOutcome.h"

#include <QStringList>

namespace veridi {

QString FitOutcome::message() const {
    if (!composed)
        return {};
    if (!fits)
        return QStringLiteral(
                   "問題の文字を %1 ポイントにしても用紙に収まりません。列を減らすか余白を狭くして下さい")
            .arg(drawn.exam);
    QStringList reduced;
    if (drawn.exam != stored.exam)
        reduced << QStringLiteral("問題の文字を %1 ポイント").arg(drawn.exam);
    if (drawn.title != stored.title)
        reduced << QStringLiteral("タイトルを %1 ポイント").arg(drawn.title);
    if (drawn.subTitle != stored.subTitle)
        reduced << QStringLiteral("サブタイトルを %1 ポイント").arg(drawn.subTitle);
    // Every drawn size equals its stored one.
    if (reduced.isEmpty())
        return {};
    return reduced.join(QStringLiteral("、")) + QStringLiteral("に縮めました");
}

} // namespace veridi
