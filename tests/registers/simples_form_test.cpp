#include "registers/OU_SN.h"
#include "data/ConsultaSql.h"
#include "platform/ui/DataGrid.h"
#include "tests/registers/empresas_fixture.h"

#include <QPushButton>

namespace {

class SimplesForm : public EmpresasTest
{
protected:
    void SetUp() override
    {
        EmpresasTest::SetUp();
        empresa(1, QStringLiteral("PADARIA ALFA"));
        exec(QStringLiteral("update O_EMPRESA set COD_SN = '010101', COD_SN_SEC = '020202' where COD_EMP = 1"));
        for (const char *cod : {"010101", "020202", "030303"})
            exec(QStringLiteral("insert into T_ATIV_SN (COD_SN, DESCRICAO) values (:p0, :p1)"),
                 {QString::fromLatin1(cod), QStringLiteral("ANEXO %1").arg(QString::fromLatin1(cod))});
        exec(QStringLiteral("insert into T_AL_SN (COD_SN, RS, PERIODOI) values ('010101', 180000, '2018-01-01')"));
        exec(QStringLiteral("insert into T_AL_SN (COD_SN, RS, PERIODOI) values ('030303', 360000, '2018-01-01')"));
        trabalhaCom(1);
        kx::data::reabre(dm->TS_ATIV_SN, {QStringLiteral("select * from T_ATIV_SN order by cod_sn"), {}});
    }

    // Answers the chooser: clicks activity 030303, keeps the brackets the
    // form then shows, and leaves.
    void escolhe030303(QList<double> &faixas)
    {
        dialogos.form(QStringLiteral("TOF_SN"), [this, &faixas](QDialog *d) {
            auto *f = qobject_cast<TOF_SN *>(d);
            ASSERT_TRUE(dm->TS_ATIV_SN->locate(QStringLiteral("COD_SN"), QStringLiteral("030303")));
            f->DBGrid1CellClick();
            for (dm->TS_AL_SN->first(); !dm->TS_AL_SN->eof(); dm->TS_AL_SN->next())
                faixas << dm->TS_AL_SN->field(QStringLiteral("RS"))->asDouble();
            f->btnSair->click();
        });
    }

    QString coluna(const char *c) { return dm->OS_Empresas->field(QString::fromLatin1(c))->asString().trimmed(); }

    kx::test::ScriptedDialogs dialogos;
};

} // namespace

TEST_F(SimplesForm, SecundarioNaoMudaAsFaixas)
{
    dm->OS_Empresas->edit();
    QList<double> faixas;
    escolhe030303(faixas);
    TOF_SN form;
    form.setTag(2);
    form.showModal();
    EXPECT_EQ(coluna("COD_SN"), QStringLiteral("010101"));
    EXPECT_EQ(coluna("COD_SN_SEC"), QStringLiteral("030303"));
    EXPECT_EQ(faixas, QList<double>{180000});
    EXPECT_EQ(dm->TS_ATIV_SN->recordCount(), 3);
}

TEST_F(SimplesForm, PrincipalMudaAsFaixasESairSemCliqueNadaMuda)
{
    dm->OS_Empresas->edit();
    QList<double> faixas;
    escolhe030303(faixas);
    {
        TOF_SN form;
        form.setTag(1);
        form.showModal();
    }
    EXPECT_EQ(coluna("COD_SN"), QStringLiteral("030303"));
    EXPECT_EQ(faixas, QList<double>{360000});

    dialogos.form(QStringLiteral("TOF_SN"), [](QDialog *d) { qobject_cast<TOF_SN *>(d)->btnSair->click(); });
    TOF_SN form;
    form.setTag(2);
    form.showModal();
    EXPECT_EQ(coluna("COD_SN"), QStringLiteral("030303"));
    EXPECT_EQ(coluna("COD_SN_SEC"), QStringLiteral("020202"));
}
