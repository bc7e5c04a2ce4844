#include "payroll/documents/PQ_FichaSF.h"
#include "platform/print/TextPrintJob.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/MaskedEdit.h"
#include "tests/payroll/documents/document_form_fixture.h"

#include <QLineEdit>
#include <QPushButton>

using kx::payroll::TPR_FichaSF;

namespace {

class FamilyFormTest : public DocumentFormTest
{
protected:
    void filho(const QString &mat, const QString &nome, const QDate &nasc)
    {
        exec(QStringLiteral("insert into P_DEPENDENTE (COD_EMP, MAT, NOME, DT_NASC) values (7, :p0, :p1, :p2)"),
             {mat, nome, QDateTime(nasc, QTime(0, 0))});
    }
};

// The pages of Editor.txt, by the record's title line.
int paginasDoTexto(const QByteArray &texto, const QString &titulo)
{
    return int(QString::fromLatin1(texto).count(titulo));
}

} // namespace

TEST_F(FamilyFormTest, EveryServedEmployeesPagesGoToTheTextAndTheOptionsChooseThem)
{
    comPessoal();
    pessoal->cp->setValue(QStringLiteral("03/2024"));
    filho(QStringLiteral("00001"), QStringLiteral("LUCAS"), QDate(2015, 4, 2));
    filho(QStringLiteral("00003"), QStringLiteral("VINTE ANOS"), QDate(2004, 1, 10));
    QCoreApplication::processEvents();
    dm->PS_Folha->setRecNo(2);
    const struct {
        int opcao;
        bool termo;
        QStringList segurados; // page by page
    } casos[] = {
        // every employee with a dependant, of any age, two copies each
        {1, false, {QStringLiteral("ANA"), QStringLiteral("ANA"), QStringLiteral("CAIO"), QStringLiteral("CAIO")}},
        {1, true, {QStringLiteral("ANA"), QStringLiteral("ANA"), QStringLiteral("CAIO"), QStringLiteral("CAIO")}},
        // the marked one, without dependants
        {0, false, {QStringLiteral("BIA"), QStringLiteral("BIA")}},
    };
    for (const auto &c : casos) {
        QStringList segurados;
        dialogs.mostra<TPR_FichaSF>(
            0,
            [&](TPR_FichaSF *f) {
                EXPECT_EQ(f->edtDataEmi->value(), QStringLiteral("05/03/2024"));
                EXPECT_EQ(f->edtQtdVias->text(), QStringLiteral("2"));
                f->RadioGroup1->setItemIndex(c.opcao);
                QTest::mouseClick(c.termo ? f->BitBtn2 : f->botaoImprimir, Qt::LeftButton);
            },
            [&](kx::ui::ScriptedDialogService &s) {
                for (int i = 0; i < c.segurados.size() / 2; ++i)
                    s.preview(false);
            });
        const QStringList linhas = QString::fromLatin1(editor()).split(QStringLiteral("\r\n"));
        const int nome = c.termo ? 9 : 8; // line 10 or 9
        for (int pg = 0; pg * 88 + nome < linhas.size(); ++pg) {
            const QString l = linhas.at(pg * 88 + nome);
            segurados << l.mid(l.indexOf(QLatin1Char(':')) + 1).section(QLatin1Char('('), 0, 0).trimmed();
        }
        EXPECT_EQ(segurados, c.segurados) << c.opcao << c.termo;
        const QString titulo = c.termo ? QStringLiteral("TERMO DE RESPONSABILIDADE") : QStringLiteral("FICHA  DE  SALARIO-FAMILIA");
        EXPECT_EQ(paginasDoTexto(editor(), titulo), c.segurados.size());
    }
    const QString texto = QString::fromLatin1(editor());
    EXPECT_FALSE(texto.contains(QStringLiteral("LUCAS")));
    EXPECT_EQ(contados(Kind::Preview), 5); // one per served employee
}
