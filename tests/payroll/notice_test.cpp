#include "payroll/NoticeDates.h"
#include "payroll/NoticeDocument.h"
#include "payroll/PQ_AvisoPrevio.h"
#include "payroll/EmployeeRegister.h"
#include "payroll/RecordPages.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/MaskedEdit.h"
#include "tests/payroll/golden_text.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kx::payroll;
using kx::ui::Button;
using Kind = kx::ui::ScriptedDialogService::Kind;

TEST(NoticeDatesTest, ProportionalNoticeAndTheDatesOfEachType)
{
    const QDate adm(2015, 3, 10), aviso(2020, 5, 5);
    const struct
    {
        const char *nome;
        QDate admissao, demissao;
        const char *causa;
        QDate aviso;
        ItemAviso item;
        bool anoAviso;
        int dias;
        QDate fim, acerto;
    } casos[] = {
        // 5 whole years: 45 days; the tenth day counting the notice date is a Thursday
        {"indenizado", adm, {}, "01", aviso, ItemAviso::Indenizado, false, 45, QDate(2020, 6, 19), QDate(2020, 5, 14)},
        {"25 anos", QDate(1995, 5, 1), {}, "01", aviso, ItemAviso::Indenizado, false, 90, aviso.addDays(90),
         QDate(2020, 5, 14)},
        {"causa 10", QDate(1995, 5, 1), {}, "10", aviso, ItemAviso::Indenizado, false, 30, aviso.addDays(30),
         QDate(2020, 5, 14)},
        {"causa 10 com texto", QDate(1995, 5, 1), {}, "10 ", aviso, ItemAviso::Trabalhado, true, 30, aviso.addDays(30),
         QDate(2020, 6, 5)},
        // the worked notice runs 30 days unless the parameters project the years
        {"trabalhado", adm, {}, "01", aviso, ItemAviso::Trabalhado, false, 45, QDate(2020, 6, 4), QDate(2020, 6, 5)},
        {"trabalhado projetado", adm, {}, "01", aviso, ItemAviso::Trabalhado, true, 45, QDate(2020, 6, 19),
         QDate(2020, 6, 19)}, // Saturday 20 back to Friday
        {"descontado", adm, {}, "01", aviso, ItemAviso::Descontado, false, 45, aviso, QDate(2020, 5, 6)},
        {"sem tipo", adm, {}, "01", aviso, ItemAviso::Nenhum, true, 45, aviso, QDate(2020, 5, 6)},
        {"acerto no sábado", adm, {}, "01", QDate(2020, 5, 15), ItemAviso::Descontado, false, 45, QDate(2020, 5, 15),
         QDate(2020, 5, 15)},
        {"acerto no domingo", adm, {}, "01", QDate(2020, 5, 16), ItemAviso::Descontado, false, 45, QDate(2020, 5, 16),
         QDate(2020, 5, 15)},
        {"indenizado no domingo", adm, {}, "01", QDate(2020, 5, 8), ItemAviso::Indenizado, false, 45,
         QDate(2020, 6, 22), QDate(2020, 5, 15)},
        // the years count up to the termination date when there is one: the
        // day before the third anniversary is two whole years
        {"com demissão", adm, QDate(2018, 3, 9), "01", aviso, ItemAviso::Indenizado, false, 36, aviso.addDays(36),
         QDate(2020, 5, 14)},
        {"admissão depois", QDate(2021, 1, 1), {}, "01", aviso, ItemAviso::Indenizado, false, 30, aviso.addDays(30),
         QDate(2020, 5, 14)},
    };
    for (const auto &c : casos) {
        const DatasAviso d =
            DatasAviso::geradata({c.admissao, c.demissao, QLatin1String(c.causa), c.aviso, c.item, c.anoAviso});
        EXPECT_EQ(d.inicio, c.aviso.addDays(1)) << c.nome;
        EXPECT_EQ(d.dias, c.dias) << c.nome;
        EXPECT_EQ(d.fim, c.fim) << c.nome;
        EXPECT_EQ(d.acerto, c.acerto) << c.nome;
        EXPECT_LT(d.acerto.dayOfWeek(), int(Qt::Saturday)) << c.nome;
    }
}

TEST(NoticeDatesTest, StoredLetterAndItem)
{
    EXPECT_EQ(itemDoAviso("I"), ItemAviso::Indenizado);
    EXPECT_EQ(itemDoAviso("T"), ItemAviso::Trabalhado);
    EXPECT_EQ(itemDoAviso("X"), ItemAviso::Descontado);
    EXPECT_EQ(itemDoAviso(" "), ItemAviso::Nenhum);
    EXPECT_EQ(itemDoAviso(QString()), ItemAviso::Nenhum);
    EXPECT_EQ(letraDoItem(ItemAviso::Indenizado), "I");
    EXPECT_EQ(letraDoItem(ItemAviso::Trabalhado), "T");
    EXPECT_EQ(letraDoItem(ItemAviso::Descontado), " ");
    EXPECT_EQ(letraDoItem(ItemAviso::Nenhum), " ");
}

TEST(NoticeDatesTest, SettlementPlace)
{
    const Sindicato padeiros{"SIND PADEIROS", "RUA A", "CENTRO", "VITORIA", "ES"};
    const QDate adm(2019, 1, 1);
    const struct
    {
        const char *nome;
        QDate acerto;
        bool membro;
        bool achado;
        const char *linha1, *linha2;
    } casos[] = {
        {"365 dias", QDate(2020, 1, 1), true, true, "", ""},
        {"sem data", QDate(), true, true, "", ""},
        {"sindicalizado", QDate(2020, 1, 2), true, true, "SIND PADEIROS", "RUA A, CENTRO, VITORIA-ES"},
        {"sindicato não achado", QDate(2020, 1, 2), true, false, "PADARIA LTDA", "Em nosso Escritório"},
        {"não sindicalizado", QDate(2020, 1, 2), false, true, "PADARIA LTDA", "Em nosso Escritório"},
    };
    for (const auto &c : casos) {
        const LocalAcerto l = localAcerto(adm, c.acerto, c.membro, c.achado ? std::optional(padeiros) : std::nullopt,
                                          QStringLiteral("PADARIA LTDA "));
        EXPECT_EQ(l.linha1, QString::fromUtf8(c.linha1)) << c.nome;
        EXPECT_EQ(l.linha2, QString::fromUtf8(c.linha2)) << c.nome;
    }
}

namespace {

DadosAvisoPrevio dadosAviso(ItemAviso item)
{
    DadosAvisoPrevio d;
    d.item = item;
    d.empregado = QStringLiteral("JOSÉ DA SILVA");
    d.razaoSocial = QStringLiteral("PADARIA SAO JOAO LTDA");
    d.cidade = QStringLiteral("VITORIA ");
    d.estado = QStringLiteral("ES");
    d.admissao = QDate(2015, 3, 10);
    d.aviso = QDate(2020, 5, 5);
    d.inicio = QDate(2020, 5, 6);
    d.acerto = QDate(2020, 5, 14);
    d.inicioDigitado = QStringLiteral("06/05/2020");
    d.fimDigitado = QStringLiteral("04/06/2020");
    d.local = {QStringLiteral("SIND PADEIROS"), QStringLiteral("RUA A, CENTRO, VITORIA-ES")};
    return d;
}

} // namespace

TEST(NoticeDocumentTest, TwoCopiesOfTheLetterOnOnePage)
{
    const struct
    {
        ItemAviso item;
        const char *golden;
    } casos[] = {{ItemAviso::Indenizado, "aviso_indenizado.txt"}, {ItemAviso::Trabalhado, "aviso_trabalhado.txt"}};
    for (const auto &c : casos) {
        const kx::report::ReportDocument doc = documentoAvisoPrevio(dadosAviso(c.item));
        ASSERT_EQ(doc.pageCount(), 1);
        const QStringList textos = doc.pageTexts(1);
        goldenTexto(textos.join(QLatin1Char('\n')) + QLatin1Char('\n'), QString::fromLatin1(c.golden));
        // the second copy repeats the first
        ASSERT_EQ(textos.size() % 2, 0);
        EXPECT_EQ(textos.mid(0, textos.size() / 2), textos.mid(textos.size() / 2));
        // nothing of a copy runs out of its frame
        for (const kx::report::ReportElement &e : doc.page(1).elements) {
            const bool cima = e.rect.top() < 561;
            EXPECT_LE(e.rect.bottom(), cima ? 561 : 1123 - 10) << e.text.toStdString();
        }
    }
    EXPECT_TRUE(documentoAvisoPrevio(dadosAviso(ItemAviso::Trabalhado)).pageTexts(1).contains("por 7(sete) dias"));
    EXPECT_FALSE(documentoAvisoPrevio(dadosAviso(ItemAviso::Indenizado)).pageTexts(1).contains("por 7(sete) dias"));
    EXPECT_EQ(documentoAvisoPrevio(dadosAviso(ItemAviso::Descontado)).pageTexts(1).first(), "Aviso Prévio");

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("aviso.pdf"));
    documentoAvisoPrevio(dadosAviso(ItemAviso::Indenizado)).savePdf(pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

class NoticeStoreTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        employee(Employee, QStringLiteral("JOSE DA SILVA"), QDate(2015, 3, 10));
        exec(QStringLiteral("update P_FOLHA set CARGO = 'PADEIRO', CAUSA = '01' where MAT = :p0"), {Employee});
        openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
    }

    void TearDown() override
    {
        kx::ui::ModuleRegistry::limpa();
        PayrollTest::TearDown();
    }

    QString avisoGravado() { return committed(QStringLiteral("select AVISO from P_FOLHA where MAT = '00012'")).toString(); }
    QVariant dataGravada() { return committed(QStringLiteral("select DTAVISO from P_FOLHA where MAT = '00012'")); }

    kx::test::ScriptedDialogs dialogs;
};

TEST_F(NoticeStoreTest, StoresTheTypeAndDateOrClearsThem)
{
    gravaAvisoPrevio(dm->PS_Folha, dm->Tran_Main, ItemAviso::Indenizado, QDate(2020, 5, 5));
    EXPECT_EQ(avisoGravado(), "I");
    EXPECT_EQ(dataGravada().toDate(), QDate(2020, 5, 5));
    gravaAvisoPrevio(dm->PS_Folha, dm->Tran_Main, ItemAviso::Trabalhado, QDate(2020, 5, 6));
    EXPECT_EQ(avisoGravado(), "T");
    gravaAvisoPrevio(dm->PS_Folha, dm->Tran_Main, ItemAviso::Trabalhado, QDate());
    EXPECT_EQ(avisoGravado(), " ");
    EXPECT_TRUE(dataGravada().isNull());
}

TEST_F(NoticeStoreTest, UnionFoundByItsCode)
{
    exec(QStringLiteral("insert into O_SIND (CDSIND, NOMESIND, RUA, BAIRRO, CIDADE, ESTADO) "
                        "values ('07', 'SIND PADEIROS', 'RUA A', 'CENTRO', 'VITORIA', 'ES')"));
    const auto s = buscaSindicato(dm->DB_Main, dm->Tran_Main, QStringLiteral("07"));
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->nome, "SIND PADEIROS");
    EXPECT_EQ(s->cidade, "VITORIA");
    EXPECT_FALSE(buscaSindicato(dm->DB_Main, dm->Tran_Main, QStringLiteral("08")).has_value());
    EXPECT_FALSE(buscaSindicato(dm->DB_Main, dm->Tran_Main, QStringLiteral("  ")).has_value());
}

// Two desks on the same employee: another column changed elsewhere stays; the
// notice stored elsewhere first makes the second store a conflict, not an
// overwrite.
TEST_F(NoticeStoreTest, TwoDesksStoringTheSameEmployee)
{
    if (!FirebirdServer::available())
        GTEST_SKIP() << "no Firebird server package";
    FirebirdServer server;
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    const QString path = server.dataDir() + QStringLiteral("/kordex.gdb");
    dm.reset();
    ASSERT_TRUE(QFile::copy(db.path(), path));
    auto a = deskModule(server, path);
    auto b = deskModule(server, path);
    openOn(a->PS_Folha, QStringLiteral("MAT"), Employee);
    openOn(b->PS_Folha, QStringLiteral("MAT"), Employee);
    {
        Query q(a->DB_Main, a->Tran_Main);
        q.setSql(QStringLiteral("update P_FOLHA set CARGO = 'CONFEITEIRO' where MAT = '00012'"));
        q.exec();
        a->Tran_Main->commitRetaining();
    }
    gravaAvisoPrevio(b->PS_Folha, b->Tran_Main, ItemAviso::Indenizado, QDate(2020, 5, 5));
    a->PS_Folha->refresh();
    ASSERT_TRUE(a->PS_Folha->locate(QStringLiteral("MAT"), Employee));
    gravaAvisoPrevio(a->PS_Folha, a->Tran_Main, ItemAviso::Trabalhado, QDate(2020, 5, 6));
    b->PS_Folha->refresh();
    ASSERT_TRUE(b->PS_Folha->locate(QStringLiteral("MAT"), Employee));
    EXPECT_EQ(b->PS_Folha->field(QStringLiteral("CARGO"))->asString().trimmed(), "CONFEITEIRO")
        << "the other desk's change stays";
    EXPECT_EQ(b->PS_Folha->field(QStringLiteral("AVISO"))->asString(), "T");

    // Both read the row; desk A stores first, desk B is told.
    gravaAvisoPrevio(a->PS_Folha, a->Tran_Main, ItemAviso::Descontado, QDate(2020, 5, 7));
    EXPECT_THROW(gravaAvisoPrevio(b->PS_Folha, b->Tran_Main, ItemAviso::Indenizado, QDate(2020, 5, 8)),
                 RecordConflict);
    EXPECT_EQ(b->PS_Folha->state(), Dataset::State::Browse);
    Query q(b->DB_Main, b->Tran_Main);
    q.setSql(QStringLiteral("select AVISO, DTAVISO from P_FOLHA where MAT = '00012'"));
    q.open();
    EXPECT_EQ(q.asString(QStringLiteral("AVISO")), " ");
    EXPECT_EQ(q.asDate(QStringLiteral("DTAVISO")), QDate(2020, 5, 7));
}

TEST_F(NoticeStoreTest, FormProposesStoresAndShowsTheStoredNotice)
{
    exec(QStringLiteral("insert into O_SIND (CDSIND, NOMESIND, RUA, BAIRRO, CIDADE, ESTADO) "
                        "values ('07', 'SIND PADEIROS', 'RUA A', 'CENTRO', 'VITORIA', 'ES')"));
    exec(QStringLiteral("update P_FOLHA set SINDICALIZADO = 'S', CDSIND = '07' where MAT = :p0"), {Employee});
    dm->PS_Folha->refresh();
    ASSERT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), Employee));
    // No notice stored: today's date, no type, the dates group hidden, no place.
    dialogs.mostra<TPR_AvisoPrevio>(0, [](TPR_AvisoPrevio *f) {
        EXPECT_FALSE(f->GroupBox1->isVisible());
        EXPECT_EQ(f->RadioGroup1->itemIndex(), -1);
        EXPECT_EQ(f->edtDataAviso->value(), "05/03/2024");
        EXPECT_EQ(f->edtDataInicioAviso->value(), "06/03/2024");
        EXPECT_TRUE(f->edtSindicato->text().isEmpty());
        EXPECT_EQ(f->lblEmpregado->text(), "JOSE DA SILVA");
        // Choosing a type shows the dates.
        f->edtDataAviso->setValue(QStringLiteral("05/05/2020"));
        f->RadioGroup1->findChildren<QRadioButton *>().at(0)->click();
        EXPECT_TRUE(f->GroupBox1->isVisible());
        EXPECT_EQ(f->edtQtdDias->text(), "45");
        EXPECT_EQ(f->edtFinalAviso->value(), "19/06/2020");
        EXPECT_EQ(f->edtDataAcerto->value(), "14/05/2020");
        EXPECT_TRUE(f->edtFinalAviso->isReadOnly());
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_EQ(avisoGravado(), "I");
    EXPECT_EQ(dataGravada().toDate(), QDate(2020, 5, 5));

    // Reopened: the stored type and date, the dates from them, the union as place.
    dialogs.mostra<TPR_AvisoPrevio>(
        0,
        [](TPR_AvisoPrevio *f) {
            EXPECT_TRUE(f->GroupBox1->isVisible());
            EXPECT_EQ(f->RadioGroup1->itemIndex(), 0);
            EXPECT_EQ(f->edtDataAviso->value(), "05/05/2020");
            EXPECT_EQ(f->edtDataInicioAviso->value(), "06/05/2020");
            EXPECT_EQ(f->edtDataAcerto->value(), "14/05/2020");
            EXPECT_EQ(f->edtSindicato->text(), "SIND PADEIROS");
            EXPECT_EQ(f->edtLocal->text(), "RUA A, CENTRO, VITORIA-ES");
            // The worked notice: its end can be typed; leaving it keeps the settlement off a weekend.
            f->RadioGroup1->findChildren<QRadioButton *>().at(1)->click();
            EXPECT_FALSE(f->edtFinalAviso->isReadOnly());
            EXPECT_EQ(f->edtFinalAviso->value(), "04/06/2020");
            f->edtFinalAviso->setFocus();
            f->edtDataAcerto->setValue(QStringLiteral("07/06/2020"));
            f->edtSindicato->setFocus();
            EXPECT_EQ(f->edtDataAcerto->value(), "05/06/2020");
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            const QStringList textos = f->documento().pageTexts(1);
            ASSERT_FALSE(textos.isEmpty());
            EXPECT_EQ(textos.first(), "Aviso Prévio Trabalhado");
            EXPECT_TRUE(textos.join(' ').contains("iniciará no dia 06/05/2020 e terminará em 04/06/2020."));
            EXPECT_TRUE(textos.join(' ').contains("comparecimento dia 05 de Junho de 2020 de posse"));
            QTest::mouseClick(f->BtSair1, Qt::LeftButton);
        },
        [](kx::ui::ScriptedDialogService &s) { s.preview(false); });
    EXPECT_EQ(avisoGravado(), "I") << "left without storing";
}

TEST_F(NoticeStoreTest, InvalidDatesShowAMessageAndChangeNothing)
{
    exec(QStringLiteral("update P_FOLHA set AVISO = 'I', DTAVISO = '2020-05-05' where MAT = :p0"), {Employee});
    dm->PS_Folha->refresh();
    ASSERT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), Employee));
    dialogs.mostra<TPR_AvisoPrevio>(
        0,
        [](TPR_AvisoPrevio *f) {
            f->edtDataAviso->setFocus();
            f->edtDataAviso->setValue(QStringLiteral("31/02/2020"));
            f->edtSindicato->setFocus(); // leaving the date recomputes
            EXPECT_EQ(f->edtDataInicioAviso->value(), "06/05/2020");
            EXPECT_EQ(f->edtFinalAviso->value(), "19/06/2020");
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton); // no preview
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton); // nothing stored
            EXPECT_TRUE(f->isVisible());
            // An empty notice date clears the notice when stored.
            f->edtDataAviso->setFocus();
            f->edtDataAviso->setValue(QString());
            f->edtSindicato->setFocus();
            EXPECT_TRUE(f->edtDataInicioAviso->isBlank());
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            EXPECT_FALSE(f->isVisible());
        },
        {Button::Ok, Button::Ok, Button::Ok});
    QStringList mensagens;
    for (const auto &d : dialogs.shown())
        if (d.kind == Kind::Message)
            mensagens << d.text;
    EXPECT_EQ(mensagens, QStringList(3, QStringLiteral("'31/02/2020' não é uma data válida")));
    EXPECT_EQ(avisoGravado(), " ");
    EXPECT_TRUE(dataGravada().isNull());
}

TEST_F(NoticeStoreTest, FormTellsOfAnotherDesksChange)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "sem servidor Firebird";
    committedOnly();
    openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
    dialogs.mostra<TPR_AvisoPrevio>(
        0,
        [this](TPR_AvisoPrevio *f) {
            f->edtDataAviso->setValue(QStringLiteral("05/05/2020"));
            f->RadioGroup1->findChildren<QRadioButton *>().at(0)->click();
            execElsewhere(QStringLiteral("update P_FOLHA set AVISO = 'T', DTAVISO = '2020-05-01' where MAT = '00012'"));
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            EXPECT_TRUE(f->isVisible()) << "the form stays for the user to decide";
            QTest::mouseClick(f->BtSair1, Qt::LeftButton);
        },
        {Button::Ok});
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_TRUE(dialogs.shown().last().text.startsWith(MsgErroGravacao));
    EXPECT_TRUE(dialogs.shown().last().text.contains("alterado por outro usuário"));
    EXPECT_EQ(avisoGravado(), "T");
    EXPECT_EQ(dataGravada().toDate(), QDate(2020, 5, 1));
    EXPECT_EQ(dm->PS_Folha->state(), Dataset::State::Browse);
}
