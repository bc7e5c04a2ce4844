#include "tests/reinf/generation/reinf_fixture.h"

#include "platform/ui/DataChoice.h"
#include "platform/ui/MaskedEdit.h"
#include "reinf/generation/RU_Reinf.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace kx::reinf;
using Kind = kx::ui::ScriptedDialogService::Kind;

namespace {

class FormularioReinf : public ReinfTest
{
public:
    void mostra(const std::function<void(TRF_Reinf *)> &acao)
    {
        dialogos.mostra<TRF_Reinf>(0, acao, [](kx::ui::ScriptedDialogService &) {});
    }
};

QStringList habilitados(TRF_Reinf *f)
{
    QStringList h;
    for (QRadioButton *b : f->findChildren<QRadioButton *>())
        if (b->text().startsWith(QLatin1String("R-")) && b->isEnabled())
            h << b->text().left(6);
    h.sort();
    return h;
}

} // namespace

TEST_F(FormularioReinf, AbreNoMesDe35DiasAtras)
{
    struct Caso
    {
        QDate hoje;
        const char *mes;
    };
    for (const Caso &c : {Caso{QDate(2024, 3, 5), "01/2024"}, Caso{QDate(2024, 3, 7), "02/2024"}}) {
        kx::clock::setFixed(QDateTime(c.hoje, QTime(9, 0)));
        mostra([&](TRF_Reinf *f) {
            EXPECT_EQ(f->cp->value(), QLatin1String(c.mes));
            EXPECT_FALSE(f->btnGerar->isEnabled());
            EXPECT_EQ(habilitados(f), (QStringList{QStringLiteral("R-2098"), QStringLiteral("R-9000")}));
            EXPECT_FALSE(f->pgcEventos->isVisible());
            EXPECT_FALSE(f->gbRecibo->isVisible());
            EXPECT_EQ(f->rgAmbiente->itemIndex(), 0);
            EXPECT_EQ(f->KdxReinf1.Configuracoes.WebServices.Ambiente, taProducao);
            EXPECT_EQ(f->rdgOperacao->itemIndex(), -1);
            EXPECT_EQ(f->lblCertificadoNao->text(), QStringLiteral("O certificado é obrigatório para envio"));
            EXPECT_EQ(f->lblCertificadoPar->text(), QStringLiteral("Não tem Certificado cadastrado do Parãmetros"));
            EXPECT_EQ(f->lblCertificadoEmp->text(), QStringLiteral("Não tem Certificado cadastrado de Empresas"));
            EXPECT_TRUE(QDir(program.filePath(QStringLiteral("Reinf/Logs"))).exists());
            EXPECT_EQ(f->KdxReinf1.Configuracoes.Arquivos.PathReinf, QDir(program.path()).absolutePath() + QStringLiteral("/Reinf"));

            // The restricted environment, and "Retificador" asking for the receipt.
            f->rgAmbiente->setItemIndex(1);
            f->rgAmbienteClick();
            EXPECT_EQ(f->KdxReinf1.Configuracoes.WebServices.Ambiente, taHomologacao);
            f->rgTipoArquivo->setItemIndex(1);
            f->rgTipoArquivoClick();
            EXPECT_TRUE(f->gbRecibo->isVisible());
        });
    }
}

TEST_F(FormularioReinf, MesMostraNotasComRetencaoEHabilitaEventos)
{
    tomador("A", "12.345.678/0001-90");
    nota(1, QDate(2024, 2, 29), 10, "A", 1000.0, 110.0, QVariant()); // provided, TOM_PRE empty
    nota(2, QDate(2024, 3, 1), 11, "A", 1000.0, 110.0, QStringLiteral("T"));  // the month after
    mostra([&](TRF_Reinf *f) {
        f->cp->setValue(QStringLiteral("02/2024"));
        f->cpExit();
        EXPECT_EQ(f->periodo.fim, QDate(2024, 2, 29));
        EXPECT_EQ(f->periodo.iniSql, QStringLiteral("02/01/2024"));
        EXPECT_EQ(f->periodo.fimSql, QStringLiteral("02/29/2024"));
        EXPECT_EQ(habilitados(f), (QStringList{QStringLiteral("R-1000"), QStringLiteral("R-2020"),
                                               QStringLiteral("R-2098"), QStringLiteral("R-2099"),
                                               QStringLiteral("R-9000")}));
        EXPECT_EQ(f->Label3->text(),
                  QStringLiteral("Não tem notas lançadas em SERVIÇOS TOMADOS p/ Envio do Evento R-2010 neste período"));
        EXPECT_EQ(f->Label4->text(),
                  QStringLiteral("Existe notas lançadas em SERVIÇOS PRESTADOS p/ Envio do Evento R-2020 neste período"));
        EXPECT_EQ(f->Q->recordCount(), 1);

        // A month without invoices disables them again; a month without
        // movement typed enables R-1000 and R-2099.
        f->cp->setValue(QStringLiteral("01/2024"));
        f->cpExit();
        EXPECT_EQ(habilitados(f), (QStringList{QStringLiteral("R-2098"), QStringLiteral("R-9000")}));
        f->cps->setValue(QStringLiteral("01/2024"));
        f->cpExit();
        EXPECT_EQ(habilitados(f), (QStringList{QStringLiteral("R-1000"), QStringLiteral("R-2098"),
                                               QStringLiteral("R-2099"), QStringLiteral("R-9000")}));

        // An invalid month is said and keeps the period.
        f->cp->setValue(QStringLiteral("13/2024"));
        dialogos.answer(kx::ui::Button::Ok);
        f->cpExit();
        EXPECT_EQ(mensagens(Kind::Message).value(0), QStringLiteral("'01/13/2024' não é uma data válida"));
        EXPECT_EQ(f->periodo.perApur, QStringLiteral("2024-01"));
    });
}

TEST_F(FormularioReinf, EscolhaDosEventosEOperacao)
{
    mostra([&](TRF_Reinf *f) {
        f->cps->setValue(QStringLiteral("02/2024"));
        f->cp->setValue(QStringLiteral("02/2024"));
        f->cpExit();
        tomador("A", "12.345.678/0001-90");
        QTest::mouseClick(f->cbR1000, Qt::LeftButton, {}, QPoint(6, f->cbR1000->height() / 2));
        EXPECT_EQ(f->EventoEscolhido, QStringLiteral("R-1000"));
        EXPECT_TRUE(f->pgcEventos->isVisible());
        EXPECT_FALSE(f->pgcEventos->isTabVisible(1));
        f->cbR2010->setEnabled(true);
        QTest::mouseClick(f->cbR2010, Qt::LeftButton, {}, QPoint(6, f->cbR2010->height() / 2));
        EXPECT_EQ(f->eventosMarcados(), QStringList{QStringLiteral("R-2010")});

        QTest::mouseClick(f->cbR1000, Qt::LeftButton, {}, QPoint(6, f->cbR1000->height() / 2));
        QTest::mouseClick(f->cbR2098, Qt::LeftButton, {}, QPoint(6, f->cbR2098->height() / 2));
        EXPECT_EQ(f->eventosMarcados(), (QStringList{QStringLiteral("R-1000"), QStringLiteral("R-2098")}));
        EXPECT_EQ(f->EventoEscolhido, QStringLiteral("R-2098"));

        EXPECT_FALSE(f->btnGerar->isEnabled());
        f->rdgOperacao->setItemIndex(1);
        f->rdgOperacaoClick();
        EXPECT_TRUE(f->btnGerar->isEnabled());
        const ContextoReinf c = f->contexto();
        EXPECT_EQ(c.operacao, 1);
        EXPECT_EQ(c.empresa, Company);
        EXPECT_EQ(c.periodo.perApur, QStringLiteral("2024-02"));
        // An event button clears the operation again.
        QTest::mouseClick(f->cbR2099, Qt::LeftButton, {}, QPoint(6, f->cbR2099->height() / 2));
        EXPECT_EQ(f->rdgOperacao->itemIndex(), -1);

        // A receipt row without protocol has nothing to consult.
        dialogos.answer(kx::ui::Button::Ok);
        f->btnProtocoloClick();
        EXPECT_EQ(mensagens(Kind::Message).value(0), QStringLiteral("Não existe Protocolo para o evento selecionado!"));
    });
}

TEST_F(FormularioReinf, CertificadoDaEmpresaOuDosParametros)
{
    exec(QStringLiteral("update O_VARIAVEL set NUM_SERIE = 'PAR-99'"));
    contexto();
    mostra([&](TRF_Reinf *f) {
        EXPECT_EQ(f->lblCertificadoNao->text(), QString());
        EXPECT_EQ(f->lblCertificadoPar->text(), QStringLiteral("Certificado Parâmetros: PAR99"));
        EXPECT_EQ(f->KdxReinf1.Configuracoes.Certificados.NumeroSerie, QStringLiteral("PAR99"));
        EXPECT_EQ(f->KdxReinf1.Configuracoes.Geral.IdContribuinte, QStringLiteral("11222333000181"));
        EXPECT_EQ(f->KdxReinf1.Configuracoes.Geral.IdTransmissor, QString());

        // Another company with its own certificate, found by its code.
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, NUM_SERIE) values "
                            "(12, 'OFICINA', '123.456.789-09', 'EMP-12')"));
        f->edtPesEmp->setText(QStringLiteral("12"));
        f->edtPesEmpExit();
        EXPECT_EQ(f->DBText1->text(), QStringLiteral("12"));
        EXPECT_EQ(f->lblCertificadoEmp->text(), QStringLiteral("Certificado Empresa: EMP12"));
        EXPECT_EQ(f->KdxReinf1.Configuracoes.Geral.IdTransmissor, QStringLiteral("12345678909"));
        EXPECT_EQ(f->KdxReinf1.Configuracoes.Geral.TipoContribuinte, tcPessoaFisica);
        EXPECT_TRUE(f->edtPesEmp->text().isEmpty());
    });
}
