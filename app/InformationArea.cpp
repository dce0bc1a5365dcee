/*
 * Builds a fixed 468 x 103 area that stacks a text browser and a hidden red panel in the same
 * place. navigate fetches a page asynchronously and puts its HTML into the browser. showLocalPage
 * loads a page from the program's resources. showError reveals the panel on top.
 */
#include "InformationArea.h"

#include <QFile>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStackedLayout>
#include <QTextBrowser>

namespace veridi {

InformationArea::InformationArea(QWidget* parent)
    : QWidget(parent), network_(new QNetworkAccessManager(this)) {
    setFixedSize(468, 103);
    auto* layers = new QStackedLayout(this);
    // StackAll keeps both widgets visible in the same rectangle, so the panel shown later covers
    // the browser instead of replacing it.
    layers->setStackingMode(QStackedLayout::StackAll);
    WebBrowser1 = new QTextBrowser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setOpenExternalLinks(true);
    PnlError = new QLabel(QStringLiteral("インターネットに接続した状態でご使用下さい"), this);
    PnlError->setObjectName(QStringLiteral("PnlError"));
    PnlError->setAlignment(Qt::AlignCenter);
    PnlError->setAutoFillBackground(true);
    QFont bold(QStringLiteral("ＭＳ Ｐゴシック"), 9);
    bold.setBold(true);
    PnlError->setFont(bold);
    PnlError->setStyleSheet(QStringLiteral("color: red;"));
    PnlError->setFrameShape(QFrame::Panel);
    PnlError->hide();
    layers->addWidget(WebBrowser1);
    layers->addWidget(PnlError);
}

void InformationArea::navigate(const QUrl& page) {
    QNetworkReply* reply = network_->get(QNetworkRequest(page));
    // A reply that fails leaves the browser as it was. deleteLater frees the reply after this
    // handler returns.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError)
            WebBrowser1->setHtml(QString::fromUtf8(reply->readAll()));
    });
}

void InformationArea::showLocalPage() {
    // The page comes from Qt's resource system. If it cannot be opened, the browser stays empty.
    QFile page(QStringLiteral(":/InformationPage.html"));
    if (page.open(QIODevice::ReadOnly))
        WebBrowser1->setHtml(QString::fromUtf8(page.readAll()));
}

void InformationArea::showError() {
    PnlError->show();
    PnlError->raise();
}

} // namespace veridi
