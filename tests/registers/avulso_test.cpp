#include "registers/OU_Avulso.h"
#include "registers/OU_AvulsoRegras.h"
#include "tests/registers/empresas_fixture.h"

#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"

#include <QLineEdit>
#include <QPushButton>

using kx::ui::Button;
using namespace kx::registers;

namespace {

class AvulsoTest : public EmpresasTest
{
protected:
    void SetUp() override
    {
        EmpresasTest::SetUp();
        loga(false);
    }
    int achados(const QString &texto)
    {
        kx::data::reabre(dm->OS_Avulso, consultaAvulsos(texto));
        return dm->OS_Avulso->recordCount();
    }
    kx::test::ScriptedDialogs dialogos;
};

} // namespace

TEST_F(AvulsoTest, CodigosSeguemOMaiorEPesquisaIgnoraCaixa)
{
    kx::data::reabre(dm->OS_Avulso, consultaAvulsosVazia());
    for (const char *nome : {"José da Silva", "TRANSPORTES 50% LTDA", "Maria Souza"}) {
        dm->OS_Avulso->append();
        dm->OS_Avulso->setValue(QStringLiteral("RAZAO_SOCIAL"), QString::fromUtf8(nome));
        dm->OS_Avulso->post();
    }
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(scalar(QStringLiteral("select COD_AVULSO from O_AVULSO where RAZAO_SOCIAL = 'José da Silva'")).toInt(),
              1);
    EXPECT_EQ(scalar(QStringLiteral("select max(COD_AVULSO) from O_AVULSO")).toInt(), 3);
    // The highest code deleted is given again.
    exec(QStringLiteral("delete from O_AVULSO where COD_AVULSO = 3"));
    kx::data::reabre(dm->OS_Avulso, consultaAvulsosVazia());
    dm->OS_Avulso->append();
    dm->OS_Avulso->setValue(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("NOVO"));
    dm->OS_Avulso->post();
    EXPECT_EQ(dm->OS_Avulso->field(QStringLiteral("COD_AVULSO"))->asInteger(), 3);
    dm->Tran_Main->commitRetaining();

    const struct
    {
        const char *texto;
        int achados;
    } casos[] = {{"", 3}, {"silva", 1}, {"SOUZA", 0}, {"50%", 1}, {"%", 1}, {"_", 0}, {"o", 3}};
    for (const auto &c : casos)
        EXPECT_EQ(achados(QString::fromUtf8(c.texto)), c.achados) << c.texto;
}

TEST_F(AvulsoTest, PesquisaVaziaAvisaEChecagensNaoImpedemGravar)
{
    exec(QStringLiteral("insert into O_AVULSO (COD_AVULSO, RAZAO_SOCIAL) values (1, 'ANA')"));
    dialogos.form(QStringLiteral("TOF_Avulso"), [this](QDialog *d) {
        auto *f = qobject_cast<TOF_Avulso *>(d);
        EXPECT_TRUE(dm->OS_Avulso->isEmpty()); // Tag 0 starts with an empty list
        f->edtPes->setText(QStringLiteral("zzz"));
        f->edtPesExit();
        EXPECT_FALSE(f->btnEdi->isEnabled());
        EXPECT_TRUE(f->btnNov->isEnabled());
        f->edtPes->clear();
        f->edtPesExit();
        EXPECT_EQ(dm->OS_Avulso->recordCount(), 1);
        EXPECT_TRUE(f->btnEdi->isEnabled());
        f->btnEdiClick();
        // Leaving the kind without choosing puts the CPF mask on the number.
        f->rgTipoInscricao->setItemIndex(-1);
        f->rgTipoInscricaoExit();
        EXPECT_EQ(dm->OS_Avulso->field(QStringLiteral("CPF_CNPJ"))->editMask(), QStringLiteral("000.000.000-00;1;_"));
        f->edtCpfCnpj->setValue(QStringLiteral("529.982.247-26"));
        dm->OS_Avulso->setValue(QStringLiteral("CPF_CNPJ"), QStringLiteral("529.982.247-26"));
        f->edtCpfCnpjExit();
        // An empty state registration is accepted and loses its mask.
        f->cmbEstado->setCurrentText(QStringLiteral("ES"));
        f->cmbEstadoExit();
        f->edtInscEstadual->setValue(QString());
        f->edtInscEstadualExit();
        EXPECT_TRUE(dm->OS_Avulso->field(QStringLiteral("INSCRICAO_ESTADUAL"))->editMask().isEmpty());
        f->btnSalClick();
        EXPECT_FALSE(f->btnSal->isEnabled());
        f->accept();
    });
    dialogos.answer(Button::Ok).answer(Button::Ok);
    TOF_Avulso form;
    form.showModal();
    QStringList textos;
    for (const auto &s : dialogos.shown())
        if (s.kind == kx::ui::ScriptedDialogService::Kind::Message)
            textos << s.text;
    EXPECT_EQ(textos, QStringList({QStringLiteral("Nada foi encontrado para esta condição de pesquisa."),
                                   QStringLiteral("CPF Inválido.")}));
    EXPECT_EQ(scalar(QStringLiteral("select CPF_CNPJ from O_AVULSO where COD_AVULSO = 1")).toString(),
              QStringLiteral("529.982.247-26"));
    EXPECT_FALSE(dm->OS_Avulso->isOpen()); // Tag 0 closes the list
}
