#include "esocial/component/KdxeSocial.h"
#include "esocial/generation/ArquivosGerados.h"
#include "esocial/generation/ConstrutoreSocial.h"
#include "esocial/generation/ExecucaoeSocial.h"
#include "platform/db/DbError.h"
#include "tests/esocial/eventos_exemplo.h"
#include "tests/esocial/generation/esocial_fixture.h"
#include "tests/esocial/generation/servico_local.h"
#include "tests/support/ScriptedDialogs.h"

#include <QFile>
#include <QRegularExpression>

using namespace kx::esocial;

namespace execucao_envio {

// What the run showed on the form.
class TelaGravada : public TTelaExecucaoeSocial
{
public:
    std::function<void(const QString &evento)> escolhe; // the user in the dialog
    QStringList selecoes, processamentos, dadosMostrados;
    QList<int> linhasPorLote; // lines of each batch's files list
    QStringList lotes;
    int reaberturas = 0;
    QList<bool> fins;

    void selecao(const QString &evento) override
    {
        selecoes << evento;
        if (escolhe)
            escolhe(evento);
    }
    void reabreOperacao() override { ++reaberturas; }
    void inicio() override { processamentos.clear(); }
    void processamento(const QString &linha) override { processamentos << linha; }
    void dados(const QStringList &linhas) override { dadosMostrados << linhas; }
    void resposta(const QString &) override {}
    void arquivos(const QStringList &linhas, const QString &lote) override
    {
        linhasPorLote << int(linhas.size());
        lotes << lote;
    }
    void fim(bool aceito) override { fins << aceito; }
};

// A remuneration per worker of the company, as many as asked; a worker's
// CPF 000.000.001-nn and registration "000nn".
class RemuneracoesDoTeste : public TConstrutoreSocial
{
public:
    static inline int quantos = 0;
    static inline int execucoes = 0;
    static inline bool para = false;
    static QString cpf(int i) { return QStringLiteral("000000%1").arg(i, 5, 10, QLatin1Char('0')); }

    void gera(TGeracaoeSocial &g) override
    {
        ++execucoes;
        for (int i = 1; i <= quantos; ++i) {
            TEvtRemun &e = g.componente.Eventos.Periodicos.S1200.Add().evtRemun;
            teste::exemploRemuneracao(e, i, cpf(i), QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), 1);
            if (para)
                throw Abort();
        }
    }
};

// Company 7 sends March 2024 on 15/03/2024 at 14:30:05 through the service
// on 127.0.0.1.
class ExecucaoComServico : public ESocialTest
{
protected:
    void SetUp() override
    {
        ESocialTest::SetUp();
        const QString erro = servico.inicia();
        ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
        const QString configurado = servico.configura(componente);
        ASSERT_TRUE(configurado.isEmpty()) << configurado.toStdString();
        componente.Configuracoes.Geral.IdEmpregador = teste::kCnpjExemplo;
        componente.Configuracoes.Geral.IdTransmissor = QStringLiteral("11111111000191");
        RemuneracoesDoTeste::quantos = 0;
        RemuneracoesDoTeste::execucoes = 0;
        RemuneracoesDoTeste::para = false;
        estado.EventoAtual = QStringLiteral("S-1200");
        tela.escolhe = [this](const QString &) { estado.ChavesSelecionadas = QStringLiteral("00001;"); };
    }

    bool executa(const QStringList &escolhidos)
    {
        TServicoDoComponente servicoDoComponente(componente);
        TGeracaoeSocial geracao{estado, componente, Company, QStringLiteral("12.345.678/0001-95"),
                                QStringLiteral("PADARIA")};
        TExecucaoeSocial execucao(*dm, geracao, servicoDoComponente, tela);
        const bool r = execucao.executa(escolhidos);
        soConfirmado();
        return r;
    }

    int eventosNoComponente()
    {
        int n = 0;
        for (TFamiliaeSocial *f : componente.Eventos.Familias())
            f->ForEach([&n](const TMembroFamilia &, int, TeSocialEvento &) { ++n; });
        return n;
    }

    QStringList mensagens(int desde = 0) const
    {
        QStringList l;
        for (const auto &d : dialogos.shown().mid(desde))
            l << d.text;
        return l;
    }

    ServicoeSocialLocal servico;
    TKdxeSocial componente;
    TelaGravada tela;
    kx::test::ScriptedDialogs dialogos;
    ConstrutorDoTeste remuneracoes{QStringLiteral("S-1200"), [] { return std::make_unique<RemuneracoesDoTeste>(); }};
};

// Whatever stops a run before the builders sends nothing.
TEST_F(ExecucaoComServico, ParadasAntesDeGerar)
{
    const struct
    {
        const char *evento;
        const char *chaves; // what the dialog leaves
        bool decimoTerceiro;
        kx::ui::Button resposta;
        QStringList mensagens;
        QStringList selecoes;
    } casos[] = {
        {"S-2200", "", false, kx::ui::Button::Ok,
         {"Para evento S-2200 é obrigatório selecionar pelo menos um Empregado!"}, {"S-2200"}},
        {"S-2200", "cancelar", false, kx::ui::Button::Ok, {}, {"S-2200"}},
        {"S-1210", "00001;", true, kx::ui::Button::Ok,
         {"Não é necessário enviar pagamento de 13º salário, apenas Remuneração(S-1200)"}, {}},
        {"S-2190", "00001;", false, kx::ui::Button::No, {"Confirma o envio do evento S-2190 ?"}, {"S-2190"}},
    };
    RemuneracoesDoTeste::quantos = 1;
    ASSERT_TRUE(servico.responde({ServicoeSocialLocal::envioAceito(QStringLiteral("1.2.1"))}));
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.evento) + " '" + c.chaves + "'");
        const int antes = int(dialogos.shown().size());
        if (!c.mensagens.isEmpty())
            dialogos.answer(c.resposta);
        tela.selecoes.clear();
        estado.EventoAtual = QLatin1String(c.evento);
        estado.DecimoTerceiro = c.decimoTerceiro;
        const QString chaves = QLatin1String(c.chaves);
        tela.escolhe = [this, chaves](const QString &) { estado.ChavesSelecionadas = chaves; };
        EXPECT_FALSE(executa({QLatin1String(c.evento), QStringLiteral("S-1200")}));
        EXPECT_EQ(mensagens(antes), c.mensagens);
        EXPECT_EQ(tela.selecoes, c.selecoes);
        EXPECT_NE(estado.ChavesSelecionadas, "cancelar");
    }
    EXPECT_EQ(RemuneracoesDoTeste::execucoes, 0);
    EXPECT_TRUE(tela.processamentos.isEmpty());
    EXPECT_TRUE(servico.pedidos().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_EVENTO_ESOCIAL")).toInt(), 0);
}

// A builder's silent stop, or an event without builder, ends the run with
// the component's lists emptied and nothing sent.
TEST_F(ExecucaoComServico, ConstrutorQueParaNaoEnviaNada)
{
    ASSERT_TRUE(servico.responde({ServicoeSocialLocal::envioAceito(QStringLiteral("1.2.1"))}));
    RemuneracoesDoTeste::quantos = 3;
    RemuneracoesDoTeste::para = true;
    EXPECT_FALSE(executa({QStringLiteral("S-1200")}));
    EXPECT_EQ(RemuneracoesDoTeste::execucoes, 1);
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_EQ(eventosNoComponente(), 0);

    RemuneracoesDoTeste::para = false;
    const ConstrutorDoTeste nenhum(QStringLiteral("S-1210"), {});
    estado.EventoAtual = QStringLiteral("S-1210");
    dialogos.answer(kx::ui::Button::Ok);
    EXPECT_FALSE(executa({QStringLiteral("S-1200"), QStringLiteral("S-1210")}));
    EXPECT_EQ(mensagens(), QStringList{"O evento S-1210 ainda não pode ser gerado."});
    EXPECT_EQ(eventosNoComponente(), 0);
    EXPECT_TRUE(servico.pedidos().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_EVENTO_ESOCIAL")).toInt(), 0);
}

// 120 remunerations go as three lots of 50, 50 and 20, one batch row each
// with its own files list; the service gone after accepting the third keeps
// its protocol, and consulting it later records its receipts.
TEST_F(ExecucaoComServico, CentoEVinteEventosEmLotesDeCinquenta)
{
    RemuneracoesDoTeste::quantos = 120;
    // The first worker of the third lot is on the register.
    exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, CPF, ADMISSAO) values (:p0, '00101', 'ANA', "
                        "'000.000.001-01', '2020-01-01')"),
         {Company});
    ASSERT_TRUE(servico.responde({ServicoeSocialLocal::envioAceito(QStringLiteral("1.2.1")),
                                  ServicoeSocialLocal::consulta(101),
                                  ServicoeSocialLocal::envioAceito(QStringLiteral("1.2.2")),
                                  ServicoeSocialLocal::consulta(101),
                                  ServicoeSocialLocal::envioAceito(QStringLiteral("1.2.3")), ServicoeSocialLocal::falha()}));
    dialogos.answer(kx::ui::Button::Ok).answer(kx::ui::Button::Ok);
    EXPECT_TRUE(executa({QStringLiteral("S-1200")})) << mensagens().join(QLatin1Char('\n')).toStdString();

    const QList<QJsonObject> pedidos = servico.pedidos();
    ASSERT_EQ(pedidos.size(), 6);
    QList<int> eventosPorLote;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pedidos[i][QStringLiteral("caminho")].toString(), i % 2 ? "/consulta" : "/envio") << i;
        if (i % 2 == 0)
            eventosPorLote << int(pedidos[i][QStringLiteral("corpo")].toString().count(QStringLiteral("<evento Id=")));
    }
    EXPECT_EQ(eventosPorLote, (QList<int>{50, 50, 20}));
    EXPECT_TRUE(pedidos[5][QStringLiteral("corpo")].toString().contains(QStringLiteral("1.2.3")));
    EXPECT_EQ(tela.linhasPorLote, (QList<int>{50, 50, 20}));

    // One row per lot, each still "Em processamento" with its protocol and
    // the lines of its own events.
    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("select PROTOCOLO, OCORRENCIA, HASH, DADOS from P_EVENTO_ESOCIAL order by PROTOCOLO"));
    q.open();
    QStringList dadosDoTerceiro;
    QStringList arquivosDosLotes;
    for (int lote = 0; lote < 3; ++lote, q.next()) {
        ASSERT_FALSE(q.eof()) << lote;
        EXPECT_EQ(q.asString(QStringLiteral("PROTOCOLO")), QStringLiteral("1.2.%1").arg(lote + 1));
        EXPECT_EQ(q.asString(QStringLiteral("OCORRENCIA")), "Em processamento");
        // Each lot names the file the component saved it in, so the history
        // opens that lot even when three went out in one second.
        const QString arquivo = q.asString(QStringLiteral("HASH"));
        EXPECT_TRUE(QFile::exists(componente.Configuracoes.Arquivos.PathSalvar() + arquivo)) << arquivo.toStdString();
        arquivosDosLotes << arquivo;
        const QStringList linhas = q.asString(QStringLiteral("DADOS")).split(QStringLiteral("\r\n"));
        ASSERT_EQ(linhas.size(), lote < 2 ? 50 : 20);
        // The sequence of the first event of the lot in its file's name.
        EXPECT_EQ(leLinhaArquivo(linhas.first()).nomeArquivo.mid(29, 5), QStringLiteral("%1").arg(lote * 50 + 1, 5, 10, QLatin1Char('0')));
        EXPECT_EQ(leLinhaArquivo(linhas.first()).identificador, "03/2024");
        if (lote == 2)
            dadosDoTerceiro = linhas;
    }
    EXPECT_EQ(arquivosDosLotes, (QStringList{QStringLiteral("240315143005-env-lot.xml"),
                                             QStringLiteral("240315143005-1-env-lot.xml"),
                                             QStringLiteral("240315143005-2-env-lot.xml")}));
    EXPECT_EQ(leLinhaArquivo(dadosDoTerceiro.first()).dados, "00101-ANA 000.000.001-01");
    EXPECT_EQ(leLinhaArquivo(dadosDoTerceiro.at(1)).dados, QString()) << "worker 102 is on no register";
    EXPECT_EQ(eventosNoComponente(), 0);
    EXPECT_EQ(tela.processamentos.mid(0, 5), linhasDeProgresso());
    EXPECT_EQ(tela.processamentos.count(QStringLiteral(" - Lote processado com sucesso")), 3);
    EXPECT_EQ(tela.fins, QList<bool>{true});
    const QStringList ditas = mensagens();
    ASSERT_EQ(ditas.size(), 2) << ditas.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(ditas[0].isEmpty()) << "the consultation's failure";
    EXPECT_EQ(ditas[1], "Geração e envio concluídos!");

    // Later: two receipts of the third lot, the rest refused.
    QList<std::pair<QString, QString>> eventos;
    for (int i = 0; i < dadosDoTerceiro.size(); ++i)
        eventos.append({QStringLiteral("ID") + leLinhaArquivo(dadosDoTerceiro[i]).nomeArquivo.left(34),
                        i < 2 ? QStringLiteral("1.1.000000000000000%1").arg(i) : QString()});
    ASSERT_TRUE(servico.responde({ServicoeSocialLocal::consulta(201, eventos)}));
    TServicoDoComponente servicoDoComponente(componente);
    const ResultadoEnvio r = TEnvioLoteeSocial(*dm, estado, Company)
                                 .consulta(servicoDoComponente, QStringLiteral("1.2.3"), kEmProcessamento,
                                           dadosDoTerceiro.join(QStringLiteral("\r\n")));
    EXPECT_EQ(r.ocorrencia, "Sucessos(2) - Erros(18)");
    soConfirmado();
    EXPECT_EQ(scalar(QStringLiteral("select OCORRENCIA || '|' || HASH from P_EVENTO_ESOCIAL where PROTOCOLO = '1.2.3'"))
                  .toString(),
              "Sucessos(2) - Erros(18)|240315143005-2-env-lot.xml");
    EXPECT_EQ(scalar(QStringLiteral("select list(coalesce(MAT, '-') || '/' || NUM_RECIBO || '/' || IDENTIFICADOR, ' ') "
                                    "from (select MAT, NUM_RECIBO, IDENTIFICADOR from P_ENVIO_ESOCIAL "
                                    "where TIPO_EVENTO = 'S-1200' order by NUM_RECIBO)"))
                  .toString(),
              "00101/1.1.0000000000000000/03/2024 -/1.1.0000000000000001/03/2024");
}

} // namespace execucao_envio
