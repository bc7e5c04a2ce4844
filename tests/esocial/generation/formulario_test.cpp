#include "esocial/generation/ArquivosGerados.h"
#include "esocial/generation/ChavesSelecionadas.h"
#include "esocial/generation/ConstrutoreSocial.h"
#include "esocial/generation/PU_eSocial.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/data/dm_fixture.h"
#include "tests/esocial/eventos_exemplo.h"
#include "tests/esocial/generation/esocial_fixture.h"
#include "tests/esocial/generation/servico_local.h"
#include "tests/support/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace kx::esocial;

// Company 7 with the office's parameters row, user 3; the personnel form's
// competence is passed as it passes it.
class FormularioeSocial : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        exec(QStringLiteral("insert into O_USUARIO (COD_USUARIO, LOGON) values (:p0, 'MARIA')"), {User});
        exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, TEXTO_BOLETO) "
                            "values (1, 'ESCRITORIO MODELO', '  JOAOZINHO ')"));
        openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
        dm->OS_Variavel->open();
    }

    void empresa(const QString &cpfCnpj, const QVariant &ambiente = {}, const QString &serie = {}, int cod = Company)
    {
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, AMBIENTE, NUM_SERIE) "
                            "values (:p0, 'PADARIA SAO JOAO LTDA', :p1, :p2, :p3)"),
             {cod, cpfCnpj, ambiente.isValid() ? ambiente : QVariant(QMetaType(QMetaType::Int)),
              serie.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(serie)});
    }

    void empregado(const QString &mat, int cod = Company)
    {
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO) values (:p0, :p1, 'ANA', '2020-02-01')"),
             {cod, mat});
    }

    // The working company and the personnel form's employee list on it.
    void trabalhaCom(int cod = Company)
    {
        dm->OS_Empresas->close();
        openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), cod);
        kx::data::reabre(dm->PS_Folha, {QStringLiteral("select * from P_FOLHA where COD_EMP = :e order by MAT"),
                                        {{QStringLiteral("e"), cod}}});
    }

    void abre(const QString &cp, const std::function<void(TPF_eSocial *)> &acao, bool encerrado = false)
    {
        dialogs.form(QStringLiteral("PF_eSocial"), [&](QDialog *d) {
            auto *f = qobject_cast<TPF_eSocial *>(d);
            ASSERT_NE(f, nullptr);
            acao(f);
            f->reject();
        });
        kx::ui::abreFormulario<TPF_eSocial>(nullptr, 0,
                                            {{QStringLiteral("cp"), cp},
                                             {QStringLiteral("cp_infperant"), QStringLiteral("11/2023")},
                                             {QStringLiteral("encerrado"), encerrado}});
    }

    static QStringList usaveis(TPF_eSocial *f)
    {
        QStringList l;
        for (QRadioButton *b : f->findChildren<QRadioButton *>())
            if (b->text().startsWith(QLatin1String("S-")) && b->isEnabled())
                l << b->text().left(6);
        l.sort();
        return l;
    }

    kx::test::ScriptedDialogs dialogs;
};

TEST_F(FormularioeSocial, AbreComOsDadosDaEmpresaEDaCompetencia)
{
    empresa(QStringLiteral("12.345.678/0001-95"), 2);
    empregado(QStringLiteral("00001"));
    trabalhaCom();
    abre(QStringLiteral("03/2024"), [](TPF_eSocial *f) {
        EXPECT_EQ(f->Label6->text(), "Usuário: JOAO");
        EXPECT_EQ(f->DBText2->text(), "PADARIA SAO JOAO LTDA");
        EXPECT_EQ(f->cp_infperant1->text(), "11/2023");
        EXPECT_EQ(f->estado.MesAnterior, "11/2023") << "what the payroll builders read";
        EXPECT_FALSE(f->cp_infperant1->isEnabled());
        EXPECT_EQ(f->Abre_fecha->text(), "Folha Fechada");
        EXPECT_EQ(f->estado.DtIniComp, QDate(2024, 3, 1));
        EXPECT_EQ(f->estado.FimCompSQL, "03/31/2024");
        EXPECT_EQ(f->RadioGroup2->itemIndex(), 0) << "Com";
        EXPECT_EQ(usaveis(f).size(), 22);
        // Restricted production as stored, shown beside the user.
        EXPECT_EQ(f->KdxeSocial1.Configuracoes.WebServices.Ambiente, taHomologacao);
        EXPECT_EQ(f->lblAmbiente->text(), "Ambiente: Produção restrita");
        EXPECT_EQ(f->KdxeSocial1.Configuracoes.Geral.VersaoDF, veS01_02_00);
        EXPECT_EQ(f->KdxeSocial1.Configuracoes.Geral.TipoEmpregador, tePessoaJuridica);
        EXPECT_EQ(f->grupoDoLote(), 1);
        for (const QString &evento : ordemDosConstrutores()) {
            ASSERT_NE(f->construtorDoEvento(evento), nullptr) << evento.toStdString();
            EXPECT_EQ(f->construtorDoEvento(evento)->objectName(), QStringLiteral("GerareSocial") + evento.mid(2));
            EXPECT_FALSE(f->construtorDoEvento(evento)->isVisible());
        }
    }, true);
    EXPECT_TRUE(QDir(program.path()).exists(QStringLiteral("eSocial/Logs")));
    // The register is left as it was: no environment written, nothing pending.
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select AMBIENTE from O_EMPRESA where COD_EMP = :p0"), {Company}).toInt(), 2);
}

TEST_F(FormularioeSocial, AmbienteGuardadoOuProducaoRestrita)
{
    const struct
    {
        QVariant guardado;
        TpAmb usado;
    } casos[] = {{QVariant(1), taProducao}, {QVariant(2), taHomologacao}, {QVariant(), taHomologacao}};
    int cod = 20;
    for (const auto &c : casos) {
        SCOPED_TRACE(cod);
        empresa(QStringLiteral("12.345.678/0001-95"), c.guardado, {}, ++cod);
        trabalhaCom(cod);
        abre(QStringLiteral("03/2024"), [&](TPF_eSocial *f) {
            EXPECT_EQ(f->KdxeSocial1.Configuracoes.WebServices.Ambiente, c.usado);
        });
        onlyCommitted();
        EXPECT_EQ(scalar(QStringLiteral("select AMBIENTE from O_EMPRESA where COD_EMP = :p0"), {cod}), c.guardado.isValid()
                      ? QVariant(c.guardado.toInt()) : QVariant());
        openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
        dm->OS_Variavel->open();
    }
}

TEST_F(FormularioeSocial, FilialESemMovimentoLimitamOsEventos)
{
    // A branch with employees: no employer, closing or reopening event.
    empresa(QStringLiteral("12.345.678/0002-76"));
    empregado(QStringLiteral("00001"));
    trabalhaCom();
    abre(QStringLiteral("03/2024"), [](TPF_eSocial *f) {
        EXPECT_FALSE(f->cbS1000->isEnabled());
        EXPECT_FALSE(f->cbS1298->isEnabled());
        EXPECT_FALSE(f->cbS1299->isEnabled());
        EXPECT_EQ(usaveis(f).size(), 19);
        EXPECT_EQ(f->Abre_fecha->text(), "Folha Aberta");
    });

    // A head office without employees: "Sem", only the employer's own events.
    empresa(QStringLiteral("98.765.432/0001-98"), {}, {}, 8);
    trabalhaCom(8);
    abre(QStringLiteral("03/2024"), [](TPF_eSocial *f) {
        EXPECT_EQ(f->RadioGroup2->itemIndex(), 1) << "Sem";
        EXPECT_EQ(usaveis(f), (QStringList{"S-1000", "S-1005", "S-1020", "S-1298", "S-1299"}));
        // Choosing "Com" by hand offers them all again.
        f->RadioGroup2->setItemIndex(0);
        f->RadioGroup2Click();
        EXPECT_EQ(usaveis(f).size(), 22);
    });

    // A CPF employer keeps the head office's events.
    empresa(QStringLiteral("123.456.789-09"), {}, {}, 9);
    empregado(QStringLiteral("00001"), 9);
    trabalhaCom(9);
    abre(QStringLiteral("03/2024"), [](TPF_eSocial *f) {
        EXPECT_TRUE(f->cbS1000->isEnabled());
        EXPECT_TRUE(f->cbS1299->isEnabled());
        EXPECT_EQ(f->KdxeSocial1.Configuracoes.Geral.TipoEmpregador, tePessoaFisica);
    });
}

TEST_F(FormularioeSocial, MesDeApuracaoDoDecimoTerceiroSoEmDezembro)
{
    empresa(QStringLiteral("12.345.678/0001-95"));
    empregado(QStringLiteral("00001"));
    trabalhaCom();
    const struct
    {
        QDate hoje;
        const char *cp;
        bool habilitado;
        int indice;
    } casos[] = {
        {QDate(2024, 12, 14), "12/2024", true, 1},
        {QDate(2024, 12, 15), "12/2024", true, 0},
        {QDate(2025, 1, 10), "12/2024", true, 0},
        {QDate(2024, 11, 20), "11/2024", false, 0},
        {QDate(2024, 12, 14), "06/2024", false, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.hoje.toString(Qt::ISODate).toStdString() + " " + c.cp);
        kx::clock::FixedClock relogio(QDateTime(c.hoje, QTime(9, 0)));
        abre(QLatin1String(c.cp), [&](TPF_eSocial *f) {
            EXPECT_EQ(f->RadioGroup3->isEnabled(), c.habilitado);
            EXPECT_EQ(f->RadioGroup3->itemIndex(), c.indice);
            EXPECT_EQ(f->RadioGroup3->title(), QStringLiteral("Mês de apuração: ") + QLatin1String(c.cp));
            EXPECT_EQ(f->estado.DecimoTerceiro, c.indice == 1);
        });
    }
}

TEST_F(FormularioeSocial, EventoDeTabelaEsperaAOperacao)
{
    empresa(QStringLiteral("12.345.678/0001-95"));
    empregado(QStringLiteral("00001"));
    trabalhaCom();
    abre(QStringLiteral("03/2024"), [this](TPF_eSocial *f) {
        EXPECT_FALSE(f->btnGerar->isEnabled());
        for (QRadioButton *tabela : {f->cbS1000, f->cbS1005, f->cbS1010, f->cbS1020}) {
            SCOPED_TRACE(tabela->text().toStdString());
            tabela->click();
            EXPECT_EQ(f->estado.EventoAtual, tabela->text().left(6));
            EXPECT_TRUE(f->rdgOperacao->isVisible());
            EXPECT_EQ(f->rdgOperacao->itemIndex(), -1);
            EXPECT_FALSE(f->btnGerar->isEnabled());
            // The user chooses "Alteração"; the rubrics' dialog opens on it.
            if (tabela == f->cbS1010)
                dialogs.form(QStringLiteral("PF_eSocialEventos"), [](QDialog *d) {
                    EXPECT_EQ(d->windowTitle(), "Selecionar Proventos/Rubricas para Alteração");
                    d->reject();
                });
            f->rdgOperacao->findChildren<QRadioButton *>().at(1)->click();
            EXPECT_TRUE(f->btnGerar->isEnabled());
            EXPECT_EQ(f->estado.operacaoTexto(), "1");
        }
        for (QRadioButton *outro : {f->cbS2200, f->cbS2220, f->cbS2240, f->cbS1299, f->cbS3000, f->cbS2300}) {
            SCOPED_TRACE(outro->text().toStdString());
            f->cbS1000->click();
            EXPECT_FALSE(f->btnGerar->isEnabled());
            outro->click();
            EXPECT_EQ(f->estado.EventoAtual, outro->text().left(6));
            EXPECT_FALSE(f->rdgOperacao->isVisible());
            EXPECT_TRUE(f->btnGerar->isEnabled());
            EXPECT_EQ(f->pgcEventos->currentIndex(), 0);
            EXPECT_FALSE(f->pgcEventos->isTabVisible(2));
        }
    });
}

TEST_F(FormularioeSocial, RotulosDoCertificado)
{
    empresa(QStringLiteral("12.345.678/0001-95"), {}, QStringLiteral("4A 3F"));
    empresa(QStringLiteral("98.765.432/0001-98"), {}, {}, 8);
    trabalhaCom();
    abre(QStringLiteral("03/2024"), [](TPF_eSocial *f) {
        EXPECT_EQ(f->lblCertificadoEmp->text(), "Certificado Empresa: 4A 3F");
        EXPECT_EQ(f->lblCertificadoPar->text(), "Não tem Certificado cadastrado do Parãmetros");
        EXPECT_EQ(f->lblCertificadoNao->text(), "O certificado é obrigatório para envio");
        EXPECT_EQ(f->KdxeSocial1.Configuracoes.Certificados.NumeroSerie, "4A 3F");
        EXPECT_EQ(f->KdxeSocial1.Configuracoes.Geral.IdTransmissor, "12345678000195");
    });
    // Neither serial.
    trabalhaCom(8);
    abre(QStringLiteral("03/2024"), [](TPF_eSocial *f) {
        EXPECT_EQ(f->lblCertificadoNao->text(), "O certificado é obrigatório para envio");
        EXPECT_EQ(f->lblCertificadoEmp->text(), "Não tem Certificado cadastrado de Empresas");
        EXPECT_TRUE(f->KdxeSocial1.Configuracoes.Certificados.NumeroSerie.isEmpty());
    });
    // Only the office's: its serial, the label cleared of its warning.
    exec(QStringLiteral("update O_VARIAVEL set NUM_SERIE = '99'"));
    dm->OS_Variavel->close();
    dm->OS_Variavel->open();
    abre(QStringLiteral("03/2024"), [](TPF_eSocial *f) {
        EXPECT_EQ(f->lblCertificadoPar->text(), "Certificado Parâmetros: 99");
        EXPECT_EQ(f->lblCertificadoNao->text(), QString());
        EXPECT_EQ(f->KdxeSocial1.Configuracoes.Certificados.NumeroSerie, "99");
        EXPECT_EQ(f->KdxeSocial1.Configuracoes.Geral.IdEmpregador, "98765432000198");
    });
}

TEST_F(FormularioeSocial, ListaDeChavesSelecionaSoAsMatriculasDaEmpresa)
{
    empresa(QStringLiteral("12.345.678/0001-95"));
    empresa(QStringLiteral("98.765.432/0001-98"), {}, {}, 8);
    for (const char *mat : {"00012", "00007", "00100", "00013", "00101"})
        empregado(QLatin1String(mat));
    for (const char *mat : {"00012", "00007"})
        empregado(QLatin1String(mat), 8);
    const auto matriculas = [this](const QString &lista) {
        Query q(dm->DB_Main, dm->Tran_Main);
        const kx::data::ConsultaSql c =
            consultaPorChaves(QStringLiteral("P_FOLHA"), QStringLiteral("MAT"), Company,
                              chavesDaLista(lista, kLarguraMatricula), QStringLiteral("mat"));
        q.setSql(c.sql);
        q.setParams(c.params);
        QStringList l;
        for (q.open(); !q.eof(); q.next())
            l << q.asString(QStringLiteral("COD_EMP")) + QLatin1Char('/') + q.asString(QStringLiteral("MAT"));
        return l;
    };
    EXPECT_EQ(matriculas(QStringLiteral("00012;00007;00100;")), (QStringList{"7/00007", "7/00012", "7/00100"}));
    EXPECT_TRUE(matriculas(QString()).isEmpty());
    EXPECT_TRUE(matriculas(QStringLiteral("0'001;")).isEmpty());
    EXPECT_EQ(matriculas(QStringLiteral("0'001;00013;")), QStringList{"7/00013"});
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_FOLHA")).toInt(), 7);
}

// The history of the chosen event, the outcome with errors in red, and the
// sent files opened in the viewer.
TEST_F(FormularioeSocial, HistoricoDoEventoEVisualizador)
{
    empresa(QStringLiteral("12.345.678/0001-95"));
    empregado(QStringLiteral("00001"));
    const QVariantList lotes[] = {
        {Company, "S-1010", "1.2.1", "Sucessos(2) - Erros(1)", "20240315143005-env-lot.xml"},
        {Company, "S-1010", "1.2.2", "Sucessos(3)", "20240316100000-env-lot.xml"},
        {Company, "S-1010", "1.2.3", "Sucessos(1)", ""},
        {Company, "S-2200", "1.2.4", "Erros(1)", "20240317100000-env-lot.xml"},
        {8, "S-1010", "1.2.5", "Erros(1)", ""}};
    int n = 0;
    for (const QVariantList &l : lotes)
        exec(QStringLiteral("insert into P_EVENTO_ESOCIAL (COD_EMP, TIPO_EVENTO, DATA_EVENTO, HORA_EVENTO, PROTOCOLO, "
                            "OCORRENCIA, HASH) values (:p0, :p1, :p2, '10:00', :p3, :p4, :p5)"),
             {l[0], l[1], QDate(2024, 3, 10 + ++n), l[2], l[3], l[4]});
    exec(QStringLiteral("insert into P_ENVIO_ESOCIAL (COD_EMP, ID, TIPO_EVENTO, IDENTIFICADOR, NUM_RECIBO, "
                        "NOME_ARQUIVO, DATA_EVENTO) values (:p0, 1, 'S-1010', '100', 'R1', 'falta-S-1010-0.xml', "
                        "'2024-03-15')"),
         {Company});
    trabalhaCom();
    const QString lote = QDir(program.path()).filePath(QStringLiteral("eSocial/Logs/20240315143005-env-lot.xml"));
    abre(QStringLiteral("03/2024"), [&](TPF_eSocial *f) {
        f->cbS1010->click();
        ASSERT_EQ(dm->PS_Evento_Esocial->recordCount(), 3);
        EXPECT_EQ(dm->PS_Evento_Esocial->field(QStringLiteral("PROTOCOLO"))->asString(), "1.2.3") << "on the last";
        EXPECT_TRUE(f->destacaOcorrencia(0, QStringLiteral("OCORRENCIA")));
        EXPECT_FALSE(f->destacaOcorrencia(1, QStringLiteral("OCORRENCIA")));
        EXPECT_FALSE(f->destacaOcorrencia(0, QStringLiteral("PROTOCOLO")));
        EXPECT_EQ(dm->PS_ENVIO_ESOCIAL->recordCount(), 1);

        // The batch of the first row, not there yet: silent; then there.
        dm->PS_Evento_Esocial->first();
        f->DBGridEventosDblClick();
        EXPECT_FALSE(f->pgcEventos->isTabVisible(2));
        EXPECT_EQ(f->LabelCaminho->text(), lote);
        QFile arquivo(lote);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("<eSocial><envioLoteEventos grupo=\"1\"><Signature><X>1</X></Signature></envioLoteEventos>"
                      "</eSocial>");
        arquivo.close();
        f->DBGridEventosDblClick();
        EXPECT_TRUE(f->pgcEventos->isTabVisible(2));
        EXPECT_EQ(f->pgcEventos->currentIndex(), 2);
        QTreeWidgetItem *raiz = f->TreeView1->topLevelItem(0);
        ASSERT_NE(raiz, nullptr);
        EXPECT_EQ(raiz->text(0), "eSocial");
        QTreeWidgetItem *loteNo = raiz->child(0);
        EXPECT_TRUE(loteNo->isExpanded());
        EXPECT_EQ(loteNo->child(0)->text(0), "[grupo = \"1\"]");
        EXPECT_EQ(loteNo->child(1)->text(0), "Signature");
        EXPECT_FALSE(loteNo->child(1)->isExpanded());
        EXPECT_TRUE(loteNo->child(1)->child(0)->font(0).bold());
        EXPECT_FALSE(loteNo->child(0)->font(0).bold());

        // A receipt whose file is gone says so with the path.
        const QString evento =
            QDir(program.path()).filePath(QStringLiteral("eSocial/12345678000195/202403/falta-S-1010-0.xml"));
        dialogs.answer(kx::ui::Button::Ok);
        f->DBGridEnviosDblClick();
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Não foi possível encontrar o XML gerado!\r\n\r\n") + evento);

        // Another event, another history.
        f->cbS2200->click();
        EXPECT_EQ(dm->PS_Evento_Esocial->recordCount(), 1);
        EXPECT_TRUE(f->destacaOcorrencia(0, QStringLiteral("OCORRENCIA")));
        EXPECT_FALSE(f->pgcEventos->isTabVisible(2));
    });
}

// Choosing S-1299 ticks what the company's payroll of the competence holds
// and, as every event that is no table, enables "Gerar e Enviar Evento";
// the choices reach the closing's builder.
TEST_F(FormularioeSocial, FechamentoMarcaORemuneradoEHabilitaOEnvio)
{
    empresa(QStringLiteral("12.345.678/0001-95"));
    exec(QStringLiteral("update O_EMPRESA set MPISO = '1' where COD_EMP = :p0"), {Company});
    empregado(QStringLiteral("00001"));
    exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, TIPO, CODCH, VALOR, DATAP, GPSP) values "
                        "(1, :p0, '00001', 'M', '101', 1500, '2024-03-31', '2024-03-05')"),
         {Company});
    trabalhaCom();
    abre(QStringLiteral("03/2024"), [](TPF_eSocial *f) {
        EXPECT_FALSE(f->btnGerar->isEnabled());
        f->cbS1299->click();
        EXPECT_EQ(f->estado.EventoAtual, "S-1299");
        EXPECT_TRUE(f->cb_temremun->isChecked());
        EXPECT_FALSE(f->cb_tempgto->isChecked()) << "group 1 declares no payments";
        EXPECT_TRUE(f->estado.TemRemun);
        EXPECT_FALSE(f->estado.TemPagto);
        EXPECT_TRUE(f->btnGerar->isEnabled());
        f->cb_temremun->setChecked(false);
        EXPECT_FALSE(f->estado.TemRemun);
        f->RadioGroup2->setItemIndex(1);
        f->RadioGroup2Click();
        EXPECT_TRUE(f->estado.SemMovimento);
    });
}

// The employer of the test certificate, as a builder of the run gives it.
class EmpregadorDoTeste : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &g) override
    {
        teste::exemploEmpregador(g.componente.Eventos.Iniciais.S1000.Add().evtInfoEmpregador, 1);
    }
};

// "Gerar e Enviar Evento" sends through the component to the service on
// 127.0.0.1, both buttons off while it talks to it and on again after,
// also when the service fails; "Consultar Protocolo" records the receipts
// of a batch left in processing.
TEST_F(FormularioeSocial, GerarEConsultarPeloServico)
{
    empresa(QStringLiteral("12.345.678/0001-95"), {}, QStringLiteral("4A 3F"));
    empregado(QStringLiteral("00001"));
    trabalhaCom();
    ServicoeSocialLocal servico;
    const QString iniciado = servico.inicia();
    ASSERT_TRUE(iniciado.isEmpty()) << iniciado.toStdString();
    const ConstrutorDoTeste empregador(QStringLiteral("S-1000"), [] { return std::make_unique<EmpregadorDoTeste>(); });
    kx::clock::FixedClock relogio(QDateTime(QDate(2024, 3, 15), QTime(14, 30, 5)));
    abre(QStringLiteral("03/2024"), [&](TPF_eSocial *f) {
        const QString configurado = servico.configura(f->KdxeSocial1);
        ASSERT_TRUE(configurado.isEmpty()) << configurado.toStdString();
        QList<bool> ligados;
        QObject::connect(&f->KdxeSocial1, &TKdxeSocial::OnStatusChange, f, [&] {
            ligados << (f->btnGerar->isEnabled() || f->btnProtocolo->isEnabled());
        });
        f->cbS1000->click();
        f->rdgOperacao->findChildren<QRadioButton *>().at(0)->click(); // Inclusão: S-1000 opens no dialog
        ASSERT_TRUE(f->btnGerar->isEnabled());

        ASSERT_TRUE(servico.responde({ServicoeSocialLocal::envioAceito(QStringLiteral("1.2.9")),
                                      ServicoeSocialLocal::consulta(101)}));
        dialogs.answer(kx::ui::Button::Ok);
        f->btnGerar->click();
        EXPECT_EQ(ligados, (QList<bool>{false, false, false, false})) << "sending, idle, consulting, idle";
        EXPECT_TRUE(f->btnGerar->isEnabled());
        EXPECT_TRUE(f->btnProtocolo->isEnabled());
        EXPECT_EQ(dialogs.shown().last().text, "Geração e envio concluídos!") << dialogs.shown().last().text.toStdString();
        EXPECT_EQ(servico.pedidos().size(), 2);
        // The component's messages and log on their pages.
        EXPECT_TRUE(f->MemoXmlEnvio->toPlainText().contains(QStringLiteral("<consultaLoteEventos>")));
        EXPECT_TRUE(f->MemoXmlRetorno->toPlainText().contains(QStringLiteral("retornoProcessamentoLoteEventos")));
        EXPECT_FALSE(f->memoLog->toPlainText().isEmpty());
        ASSERT_NE(TfrmStatus::instancia(false), nullptr);
        EXPECT_FALSE(TfrmStatus::instancia(false)->isVisible());
        EXPECT_EQ(f->MemoProcessamento->toPlainText().split(QLatin1Char('\n')).mid(0, 5), linhasDeProgresso());
        EXPECT_TRUE(f->MemoDados->toPlainText().contains(QStringLiteral(" - protocoloEnvio..........: 1.2.9")));
        EXPECT_EQ(f->edtLote->text(), "20240315143005-env-lot.xml");
        EXPECT_EQ(f->pgcEventos->currentIndex(), 0);
        ASSERT_EQ(dm->PS_Evento_Esocial->recordCount(), 1);
        EXPECT_EQ(dm->PS_Evento_Esocial->field(QStringLiteral("OCORRENCIA"))->asString(), "Em processamento");
        const QString digitos =
            leLinhaArquivo(dm->PS_Evento_Esocial->field(QStringLiteral("DADOS"))->asString()).nomeArquivo.left(34);
        ASSERT_EQ(digitos.size(), 34);

        // The service failing: said, nothing recorded, both buttons back.
        ASSERT_TRUE(servico.responde({ServicoeSocialLocal::falha()}));
        ligados.clear();
        dialogs.answer(kx::ui::Button::Ok);
        f->btnGerar->click();
        EXPECT_EQ(ligados, (QList<bool>{false, false}));
        EXPECT_EQ(dialogs.shown().last().messageKind, kx::ui::MessageKind::Error);
        EXPECT_TRUE(f->btnGerar->isEnabled());
        EXPECT_TRUE(f->btnProtocolo->isEnabled());
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_EVENTO_ESOCIAL")).toInt(), 1);

        // Consulted later: the receipt recorded and the history shown again.
        f->AbreEventosClick();
        ASSERT_TRUE(servico.responde(
            {ServicoeSocialLocal::consulta(201, {{QStringLiteral("ID") + digitos, QStringLiteral("1.1.77")}})}));
        ligados.clear();
        f->btnProtocolo->click();
        EXPECT_EQ(ligados, (QList<bool>{false, false}));
        EXPECT_EQ(dm->PS_Evento_Esocial->field(QStringLiteral("OCORRENCIA"))->asString(), "Sucessos(1)");
        ASSERT_EQ(dm->PS_ENVIO_ESOCIAL->recordCount(), 1);
        EXPECT_EQ(dm->PS_ENVIO_ESOCIAL->field(QStringLiteral("NUM_RECIBO"))->asString(), "1.1.77");
        const QStringList dados = f->MemoDados->toPlainText().split(QLatin1Char('\n'));
        EXPECT_TRUE(dados.contains(QStringLiteral("Código Retorno: 201")));
        const qsizetype recibo = dados.indexOf(QStringLiteral("Recibo"));
        ASSERT_GT(recibo, 5);
        EXPECT_EQ(dados.mid(recibo - 5, 7),
                  (QStringList{"Processamento", " - cdResposta.........: 201", " - descResposta.......: Sucesso.",
                               " - versaoAplicProcLote: 20.1.0", " - dhProcessamento....: 15/03/2024 14:31:10", "Recibo",
                               " - nrRecibo: 1.1.77"}));
        EXPECT_TRUE(f->btnProtocolo->isEnabled());
    });
}

// S-2206 without any salary change in the month stops before the dialog.
TEST_F(FormularioeSocial, AlteracaoS2206SemMudancaParaAntesDoDialogo)
{
    empresa(QStringLiteral("12.345.678/0001-95"));
    empregado(QStringLiteral("00001"));
    trabalhaCom();
    abre(QStringLiteral("03/2024"), [this](TPF_eSocial *f) {
        f->cbS2206->click();
        dialogs.answer(kx::ui::Button::Ok);
        f->btnGerar->click();
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_EQ(dialogs.shown().last().text,
                  QStringLiteral("Não existe empregados cadastrados para alteração no S-2206 para este mês\r\n\r\n"
                                 "Vá no atalho do Pessoal (S-2206 Férias/SB), cadastre e depois retorne"));
        EXPECT_EQ(f->estado.ChavesSelecionadas, QString());
        EXPECT_EQ(f->pgcEventos->currentIndex(), 0) << "the run never started";
        EXPECT_TRUE(f->btnGerar->isEnabled());
    });
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_EVENTO_ESOCIAL")).toInt(), 0);
}
