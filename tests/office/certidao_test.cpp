#include "office/ControleCertidoes.h"
#include "office/OU_Certidao.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MaskedEdit.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QPushButton>
#include <QTabWidget>

using namespace kx::office;

namespace {

// Company 7 current; the clock on 05/03/2024.
class CertidaoTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        DM = dm.get();
        openContext();
    }

    void TearDown() override
    {
        DM = nullptr;
        DmTest::TearDown();
    }

    QStringList tipos()
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select CAMPO, TAMANHO from O_CRIAREL where ORDENA = '*' order by ORDEM"));
        QStringList r;
        for (q.open(); !q.eof(); q.next())
            r << q.value(0).toString().trimmed() + QLatin1Char('=') + q.value(1).toString();
        return r;
    }

    kx::test::ScriptedDialogs dialogos;
};

} // namespace

TEST_F(CertidaoTest, TheSixKindsAreCreatedWhenThereIsNone)
{
    // A report definition row is no kind.
    exec(QStringLiteral("insert into O_CRIAREL (ORDEM, CAMPO, TAMANHO) values (1, 'NOME', 40)"));
    const QStringList seis{QStringLiteral("CRS (FGTS)=30"),         QStringLiteral("Receita Federal=180"),
                           QStringLiteral("União=180"),             QStringLiteral("Tributos Estaduais=60"),
                           QStringLiteral("Tributos Municipais=30"), QStringLiteral("CND - INSS=60")};
    EXPECT_TRUE(abreTiposCertidao(*dm));
    EXPECT_EQ(tipos(), seis);
    EXPECT_EQ(dm->OS_CriaRel->recordCount(), 6);
    EXPECT_FALSE(abreTiposCertidao(*dm));
    EXPECT_EQ(tipos(), seis);
    // Numbered after the definition row, without duplicates.
    EXPECT_EQ(scalar(QStringLiteral("select count(distinct ORDEM) from O_CRIAREL")).toInt(), 7);

    exec(QStringLiteral("delete from O_CRIAREL where ORDENA = '*' and CAMPO <> 'CND - INSS'"));
    EXPECT_FALSE(abreTiposCertidao(*dm));
    EXPECT_EQ(tipos(), QStringList{QStringLiteral("CND - INSS=60")});
    exec(QStringLiteral("delete from O_CRIAREL where ORDENA = '*'"));
    EXPECT_TRUE(abreTiposCertidao(*dm));
    EXPECT_EQ(tipos(), seis);
}

TEST(ControleCertidoes, TheExpiryIsTheIssueDatePlusTheValidity)
{
    EXPECT_EQ(vencimentoCertidao(QDate(2025, 1, 15), 180), QDate(2025, 7, 14));
    EXPECT_EQ(vencimentoCertidao(QDate(2024, 2, 1), 30), QDate(2024, 3, 2));
}

TEST_F(CertidaoTest, TheListOfAllCompaniesByExpiryWithTheDaysLeft)
{
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, ATIVA) values (8, 'OUTRA LTDA', 'S')"));
    exec(QStringLiteral("insert into O_CERT (COD_EMP, CERTIDAO, DATAV) values (8, 'União', '2024-03-05')"));
    exec(QStringLiteral("insert into O_CERT (COD_EMP, CERTIDAO, DATAV) values (7, 'CRS (FGTS)', '2024-04-04')"));
    exec(QStringLiteral("insert into O_CERT (COD_EMP, CERTIDAO, DATAV) values (7, 'CND - INSS', '2024-03-04')"));
    TOF_Certidao form;
    form.FormShow();
    Dataset *todas = form.IBQuery1;
    QStringList lidas;
    for (todas->first(); !todas->eof(); todas->next())
        lidas << QStringLiteral("%1 %2 %3").arg(todas->value(QStringLiteral("Dias")).toInt())
                     .arg(todas->value(QStringLiteral("CERTIDAO")).toString().trimmed(),
                          todas->value(QStringLiteral("EMPRESA")).toString().trimmed());
    EXPECT_EQ(lidas, (QStringList{QStringLiteral("-1 CND - INSS PADARIA SÃO JOÃO LTDA"), QStringLiteral("0 União OUTRA LTDA"),
                                  QStringLiteral("30 CRS (FGTS) PADARIA SÃO JOÃO LTDA")}));
}

TEST_F(CertidaoTest, ACertificateOfTheChosenCompanyOncePerKind)
{
    TOF_Certidao form;
    form.FormShow();
    EXPECT_FALSE(form.btnInc_mov->isEnabled());
    ASSERT_TRUE(dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), Company));
    form.DBGrid2CellClick();
    ASSERT_TRUE(form.btnInc_mov->isEnabled());

    auto registra = [&](const char *tipo, const char *emissao) {
        form.btnInc_movClick();
        EXPECT_EQ(form.pgCert->currentIndex(), 1);
        EXPECT_FALSE(form.btnInc_mov->isEnabled());
        EXPECT_TRUE(form.btnCon_mov->isEnabled());
        EXPECT_EQ(form.edtEmissao->value(), QStringLiteral("05/03/2024"));
        ASSERT_TRUE(dm->OS_CriaRel->locate(QStringLiteral("CAMPO"), QString::fromUtf8(tipo)));
        form.edtEmissao->setValue(QLatin1String(emissao));
        form.edtEmissaoExit();
        form.btnCon_movClick();
    };
    registra("Receita Federal", "15/01/2025");
    EXPECT_EQ(form.pgCert->currentIndex(), 0);
    EXPECT_TRUE(dialogos.shown().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select cast(DATAV as date) from O_CERT where COD_EMP = :p0 and CERTIDAO = 'Receita Federal'"),
                     {Company})
                  .toDate(),
              QDate(2025, 7, 14));

    // The same kind again is refused and stays open for correction.
    dialogos.answer(kx::ui::Button::Ok);
    registra("Receita Federal", "01/02/2025");
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown().at(0).text, QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente"));
    EXPECT_NE(dm->OS_Cert->state(), Dataset::State::Browse);
    EXPECT_EQ(form.pgCert->currentIndex(), 1);
    form.btnDes_movClick();
    EXPECT_EQ(form.pgCert->currentIndex(), 0);

    registra("CND - INSS", "01/03/2024");
    // The company's list by expiry.
    QStringList lista;
    for (dm->OS_Cert->first(); !dm->OS_Cert->eof(); dm->OS_Cert->next())
        lista << dm->OS_Cert->value(QStringLiteral("CERTIDAO")).toString().trimmed();
    EXPECT_EQ(lista, (QStringList{QStringLiteral("CND - INSS"), QStringLiteral("Receita Federal")}));

    // Renaming a kind leaves the certificates registered under it.
    ASSERT_TRUE(dm->OS_CriaRel->locate(QStringLiteral("CAMPO"), QStringLiteral("Receita Federal")));
    form.btnAlt_tcClick();
    dm->OS_CriaRel->setValue(QStringLiteral("CAMPO"), QStringLiteral("RFB"));
    form.DBEdit1->setText(QStringLiteral("RFB"));
    form.btnCon_tcClick();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_CRIAREL where CAMPO = 'RFB' and ORDENA = '*'")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_CERT where CERTIDAO = 'Receita Federal'")).toInt(), 1);

    // What the start-up reminders read is there on every row.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_CERT where COD_EMP = :p0 and CERTIDAO is not null "
                                    "and DATAV is not null"),
                     {Company})
                  .toInt(),
              2);
}
