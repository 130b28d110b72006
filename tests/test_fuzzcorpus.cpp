// Replays the inputs kept from fuzzing through the properties the fuzzers check.

#include "../fuzz/CalculatorProperty.h"
#include "../fuzz/NumberTextProperty.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>

class FuzzCorpusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void numberText_data() { addCorpus("numbertext"); }

    void numberText()
    {
        const QByteArray data = input();
        QVERIFY(NumberTextProperty::holds(bytes(data), size_t(data.size())));
    }

    void calculator_data() { addCorpus("calculator"); }

    void calculator()
    {
        // The first byte of an entry picks the locale and the rest is the input proper: a file
        // starting with 0x01 runs under German rules, one starting with 0x02 under C. An empty
        // file has no such byte, so it fails here before data[0] and size() - 1 are used.
        const QByteArray data = input();
        QVERIFY(!data.isEmpty());
        QLocale::setDefault(data[0] % 2 ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
        QVERIFY(CalculatorProperty::holds(bytes(data) + 1, size_t(data.size()) - 1));
        QLocale::setDefault(QLocale::c());
    }

private:
    static void addCorpus(const char* name)
    {
        QTest::addColumn<QString>("path");
        const QDir corpus(QStringLiteral(ORVALIS_SOURCE_DIR "/fuzz/corpus/") + QLatin1String(name));
        const QStringList names = corpus.entryList(QDir::Files);
        // A missing or empty directory gives no names; failing then keeps a replay of nothing from
        // passing.
        QVERIFY(!names.isEmpty());
        for (const QString& file : names)
            QTest::newRow(qPrintable(file)) << corpus.filePath(file);
    }

    static QByteArray input()
    {
        QFETCH(QString, path);
        QFile file(path);
        // QVERIFY returns without a value, so it cannot be used in a function that returns a
        // QByteArray; qFatal() ends the whole run instead.
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        return file.readAll();
    }

    static const uint8_t* bytes(const QByteArray& data)
    {
        return reinterpret_cast<const uint8_t*>(data.constData());
    }
};

QTEST_GUILESS_MAIN(FuzzCorpusTest)
#include "test_fuzzcorpus.moc"
