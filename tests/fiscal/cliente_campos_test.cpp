#include "fiscal/FU_Cliente.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataControls.h"
#include "registers/CamposInscricao.h"
#include "tests/fiscal/fiscal_fixture.h"

#include <QPushButton>

using kx::ui::Button;

namespace {

class ClienteCampos : public FiscalTest
{
protected:
    QStringList mensagens() const
    {
        QStringList r;
        for (const auto &s : dialogos.shown())
            if (s.kind == kx::ui::ScriptedDialogService::Kind::Message)
                r << s.caption + QLatin1Char('|') + s.text;
        return r;
    }
};

// The customer's CPF/CNPJ box takes the mask of the choice, loses it when
// left with the mask alone, and tells a number that fails its digits; the
// state registration is not checked for PE, AM, DF and MT, "ISENTO" passes
// everywhere; an empty PIS/NIT says nothing and loses its mask. None of it
// keeps the customer from being saved.
TEST_F(ClienteCampos, MascarasEChecagens)
{
    grant({QStringLiteral("8")});
    exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL, ATIVO) values (:p0, 1, 'ALFA', 'S')"),
         {Company});
    struct Inscricao
    {
        const char *uf, *ie;
        bool avisa;
    };
    const Inscricao inscricoes[] = {{"PE", "123", false}, {"AM", "123", false}, {"DF", "123", false},
                                    {"MT", "123", false}, {"RJ", "ISENTO", false}, {"SP", "123", true},
                                    {"SP", "ISENTO", false}};
    QStringList mascaras;
    dialogos.mostra<TFF_Cliente>(
        0,
        [&](TFF_Cliente *f) {
            QTest::mouseClick(f->btnNov, Qt::LeftButton);
            Dataset *ds = dm->FS_Cliente;
            Field *doc = ds->field(QStringLiteral("CPF_CNPJ"));
            f->rgTipoInscricaoClick(0);
            mascaras << doc->editMask();
            f->rgTipoInscricaoClick(1);
            mascaras << doc->editMask();
            // Only the mask: removed, nothing said.
            f->edtCpfCnpjExit();
            mascaras << doc->editMask();
            auto documento = [&](int tipo, const char *numero) {
                f->rgTipoInscricaoClick(tipo);
                ds->setValue(QStringLiteral("CPF_CNPJ"), QString::fromLatin1(numero));
                f->edtCpfCnpj->link().refresh();
                f->edtCpfCnpjExit();
            };
            documento(1, "123.456.789-00");     // wrong digits
            documento(1, "529.982.247-25");     // valid
            documento(0, "11.222.333/0001-00"); // wrong digits
            documento(0, "11.222.333/0001-81"); // valid
            for (const Inscricao &i : inscricoes) {
                ds->setValue(QStringLiteral("ESTADO"), QString::fromLatin1(i.uf));
                f->cmbEstado->link().refresh();
                f->cmbEstadoExit();
                ds->setValue(QStringLiteral("INSCRICAO_ESTADUAL"), QString::fromLatin1(i.ie));
                f->edtInscEstadual->link().refresh();
                f->edtInscEstadualExit();
            }
            f->edtPisNitEnter();
            mascaras << ds->field(QStringLiteral("PIS_NIT"))->editMask();
            f->edtPisNitExit();
            mascaras << ds->field(QStringLiteral("PIS_NIT"))->editMask();
            ds->setValue(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CLIENTE NOVO"));
            QTest::mouseClick(f->btnSal, Qt::LeftButton);
        },
        {Button::Ok, Button::Ok, Button::Ok});
    EXPECT_EQ(mascaras, (QStringList{kx::registers::MascaraCnpj, kx::registers::MascaraCpf, QString(),
                                     kx::registers::MascaraPis, QString()}));
    EXPECT_EQ(mensagens(), (QStringList{QStringLiteral("Informação|CPF Inválido."),
                                        QStringLiteral("Informação|CNPJ Inválido."),
                                        QStringLiteral("Informação|Inscrição Estadual Inválida.")}));
    soOConfirmado();
    EXPECT_EQ(scalar(QStringLiteral("select CPF_CNPJ from F_CLIENTE where RAZAO_SOCIAL = 'CLIENTE NOVO'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("11.222.333/0001-81"));
}

} // namespace
