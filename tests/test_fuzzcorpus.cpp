// Replays the inputs kept from fuzzing through the properties the fuzzers check.

#include "../fuzz/NumberTextProperty.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>

class FuzzCorpusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void numberText_data()
    {
        QTest::addColumn<QString>("path");
        const QDir corpus(QStringLiteral(ORVALIS_SOURCE_DIR "/fuzz/corpus/numbertext"));
        const QStringList names = corpus.entryList(QDir::Files);
        QVERIFY(!names.isEmpty());
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << corpus.filePath(name);
    }

    void numberText()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        QVERIFY(NumberTextProperty::holds(reinterpret_cast<const uint8_t*>(data.constData()),
                                          size_t(data.size())));
    }
};

QTEST_GUILESS_MAIN(FuzzCorpusTest)
#include "test_fuzzcorpus.moc"
