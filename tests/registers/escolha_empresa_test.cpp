#include "registers/EscolhaEmpresa.h"
#include "tests/registers/empresas_fixture.h"

using kx::ui::Button;
using Kind = kx::ui::ScriptedDialogService::Kind;

namespace {

const QString NadaEncontrado = QStringLiteral("Nada foi encontrado para esta condição de pesquisa.");

// The chooser as the user sees it: what it lists, and the company picked there.
class EscolhaEmpresa : public EmpresasForm
{
protected:
    void escolhe(int codigo)
    {
        dialogos.form(QStringLiteral("TfrmEmpresas"), [this, codigo](QDialog *d) {
            auto *f = qobject_cast<TfrmEmpresas *>(d);
            tag = f->Tag();
            listadas = codigosDe(dm->OS_Empresas);
            dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), codigo);
            f->btnFec->click();
        });
    }

    bool mostrouEscolha()
    {
        for (const auto &s : dialogos.shown())
            if (s.kind == Kind::Form)
                return true;
        return false;
    }

    int tag = -1;
    QList<int> listadas;
};

} // namespace

TEST_F(EscolhaEmpresa, UmaEncontradaDispensaAEscolha)
{
    loga(true);
    trabalhaCom(1);
    for (const char *texto : {"merc", "3", "d'avila"}) {
        EXPECT_EQ(kx::registers::escolheEmpresa(nullptr, QString::fromLatin1(texto)).toInt(), 3) << texto;
        EXPECT_EQ(atual(), 3) << texto;
    }
    EXPECT_FALSE(mostrouEscolha());
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(EscolhaEmpresa, DuasEncontradasAbremOCadastroComoEscolha)
{
    loga(true);
    trabalhaCom(1);
    escolhe(1);
    EXPECT_EQ(kx::registers::escolheEmpresa(nullptr, QStringLiteral("padaria")).toInt(), 1);
    EXPECT_EQ(tag, 1);
    // Inactive companies too: a module may work on any.
    EXPECT_EQ(listadas, (QList<int>{1, 2, 4}));
    EXPECT_TRUE(mensagens().isEmpty());
    // The chooser leaves the chosen company's partners open.
    EXPECT_EQ(codigosDe(dm->OS_Socios), QList<int>{1});
}

TEST_F(EscolhaEmpresa, NenhumaEncontradaAvisaEListaTodas)
{
    loga(true);
    trabalhaCom(1);
    for (const QString &texto : {QStringLiteral("%"), QStringLiteral("nada disso"), QString(60, QLatin1Char('P')),
                                 QStringLiteral("12345678901234")}) {
        dialogos.answer(Button::Ok);
        escolhe(3);
        listadas.clear();
        EXPECT_EQ(kx::registers::escolheEmpresa(nullptr, texto).toInt(), 3) << texto.toStdString();
        EXPECT_EQ(listadas, (QList<int>{1, 2, 3, 4})) << texto.toStdString();
        ASSERT_FALSE(mensagens().isEmpty());
        EXPECT_EQ(mensagens().back().text, NadaEncontrado);
        EXPECT_EQ(mensagens().back().messageKind, kx::ui::MessageKind::Warning);
    }
    EXPECT_EQ(mensagens().size(), 4);
}
