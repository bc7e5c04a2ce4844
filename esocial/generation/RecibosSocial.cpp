#include "esocial/generation/RecibosSocial.h"

#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "esocial/generation/ArquivosGerados.h"
#include "esocial/generation/ChavesSelecionadas.h"
#include "esocial/generation/ConstrutoresFolha.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"

#include <QRegularExpression>

namespace kx::esocial {

namespace {

const QString kOrdemHistorico = QStringLiteral(" order by DATA_EVENTO, HORA_EVENTO, TIPO_EVENTO, PROTOCOLO");

void executa(TDM &dm, const QString &sql, const QVariantMap &valores)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(sql);
    q.setParams(valores);
    q.exec();
}

} // namespace

QString textoResultado(int sucessos, int erros)
{
    QString texto;
    if (sucessos > 0)
        texto = QStringLiteral("Sucessos(%1)").arg(sucessos);
    if (erros > 0)
        texto = texto.trimmed().isEmpty() ? QStringLiteral("Erros(%1)").arg(erros)
                                          : texto + QStringLiteral(" - Erros(%1)").arg(erros);
    return texto;
}

kx::data::ConsultaSql consultaLotes(int empresa, const QString &evento)
{
    return {QStringLiteral("select * from P_EVENTO_ESOCIAL where cod_emp = :emp and tipo_evento = :evento")
                + kOrdemHistorico,
            {{QStringLiteral("emp"), empresa}, {QStringLiteral("evento"), evento}}};
}

kx::data::ConsultaSql consultaRecibos(int empresa, const QString &evento, const QString &cp, bool decimoTerceiro)
{
    kx::data::ConsultaSql c{
        QStringLiteral("select * from P_ENVIO_ESOCIAL where cod_emp = :emp and tipo_evento = :evento"),
        {{QStringLiteral("emp"), empresa}, {QStringLiteral("evento"), evento}}};
    if (evento.startsWith(QLatin1String("S-12"))) {
        c.sql += QStringLiteral(" and identificador = :ident");
        c.params.insert(QStringLiteral("ident"), identificadorDaCompetencia(cp, decimoTerceiro));
    }
    c.sql += kOrdemHistorico;
    return c;
}

// ---- batches ----

void THistoricoLotes::insere(const QString &evento, const QString &operacao, const QString &protocolo,
                             const QString &hash, const QString &ocorrencia, const QString &dados,
                             const QDateTime &momento)
{
    executa(m_dm,
            QStringLiteral("insert into P_EVENTO_ESOCIAL (COD_EMP, TIPO_EVENTO, OPERACAO, DATA_EVENTO, HORA_EVENTO, "
                           "PROTOCOLO, HASH, OCORRENCIA, DADOS) values (:emp, :evento, :operacao, :data, :hora, "
                           ":protocolo, :hash, :ocorrencia, :dados)"),
            {{QStringLiteral("emp"), m_empresa},
             {QStringLiteral("evento"), evento},
             {QStringLiteral("operacao"), operacao.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : operacao.left(1)},
             {QStringLiteral("data"), momento.date()},
             {QStringLiteral("hora"), momento.toString(QStringLiteral("HH:mm"))},
             {QStringLiteral("protocolo"), protocolo.left(40)},
             {QStringLiteral("hash"), hash.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : hash.left(60)},
             {QStringLiteral("ocorrencia"), ocorrencia.left(100)},
             {QStringLiteral("dados"), dados.left(8000)}});
    m_dm.Tran_Main->commitRetaining();
}

void THistoricoLotes::gravaRecusa(const QString &evento, const QString &operacao,
                                  const QList<OcorrenciaLote> &ocorrencias, const QString &chaves,
                                  const QDateTime &momento)
{
    for (const OcorrenciaLote &o : ocorrencias)
        insere(evento, operacao, QStringLiteral("0"), {}, o.codigo + QStringLiteral(" - ") + o.descricao, chaves,
               momento);
}

void THistoricoLotes::gravaAceito(const QString &evento, const QString &operacao, const QString &protocolo,
                                  const QString &hash, const QString &dados, const QDateTime &momento)
{
    insere(evento, operacao, protocolo, hash, kEmProcessamento, dados, momento);
}

bool THistoricoLotes::gravaResultado(const QString &protocolo, const QString &ocorrencia, const QString &dados)
{
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("update P_EVENTO_ESOCIAL set OCORRENCIA = :ocorrencia, DADOS = :dados "
                            "where cod_emp = :emp and PROTOCOLO = :protocolo and OCORRENCIA = :processando"));
    q.setParams({{QStringLiteral("ocorrencia"), ocorrencia.left(100)},
                 {QStringLiteral("dados"), dados.left(8000)},
                 {QStringLiteral("emp"), m_empresa},
                 {QStringLiteral("protocolo"), protocolo},
                 {QStringLiteral("processando"), kEmProcessamento}});
    q.exec();
    const bool gravou = q.rowsAffected() > 0;
    m_dm.Tran_Main->commitRetaining();
    return gravou;
}

// ---- receipts ----

bool TRecibosSocial::porEvento(const QString &evento)
{
    static const QStringList kinds = {
        QStringLiteral("S-1200"), QStringLiteral("S-1210"), QStringLiteral("S-2206"), QStringLiteral("S-2230"),
        QStringLiteral("S-2299"), QStringLiteral("S-2399"), QStringLiteral("S-2205"), QStringLiteral("S-2210"),
        QStringLiteral("S-2220"), QStringLiteral("S-2240")};
    return kinds.contains(evento);
}

TRecibosSocial::Contagem TRecibosSocial::grava(const QList<EventoProcessado> &eventos, const QStringList &linhas)
{
    Contagem c;
    for (const EventoProcessado &e : eventos) {
        if (e.nrRecibo.trimmed().isEmpty()) {
            ++c.erros;
            continue;
        }
        // The file name begins with the id's digits.
        const QString digitos = e.id.startsWith(QLatin1String("ID")) ? e.id.mid(2) : e.id;
        QString linha;
        for (const QString &l : linhas)
            if (!digitos.isEmpty() && l.startsWith(digitos + QLatin1Char('-'))) {
                linha = l;
                break;
            }
        try {
            if (linha.isEmpty())
                throw DbError(QStringLiteral("sem linha para o evento ") + e.id);
            gravaUm(e.nrRecibo.trimmed(), linha);
            ++c.sucessos;
        } catch (const std::exception &) {
            // Kept or not, the batch goes on; the office sees it counted as an error.
            Dataset *envio = m_dm.PS_ENVIO_ESOCIAL;
            if (envio->state() == Dataset::State::Edit || envio->state() == Dataset::State::Insert)
                envio->cancel();
            ++c.erros;
        }
    }
    return c;
}

void TRecibosSocial::gravaUm(const QString &recibo, const QString &textoLinha)
{
    const QString evento = m_estado.EventoAtual;
    const LinhaArquivoGerado linha = leLinhaArquivo(textoLinha);
    const QString identificador = linha.identificador.left(30);
    Dataset *envio = m_dm.PS_ENVIO_ESOCIAL;
    const QDateTime agora = kx::clock::now();

    if (porEvento(evento)) {
        Query q(m_dm.DB_Main, m_dm.Tran_Main);
        q.setSql(QStringLiteral("select MAT from P_FOLHA where cod_emp = :emp and cpf = :cpf and admissao <= :fim "
                                "order by admissao desc"));
        q.setParams({{QStringLiteral("emp"), m_empresa},
                     {QStringLiteral("cpf"), textoLinha.right(14)},
                     {QStringLiteral("fim"), m_estado.DtFimComp}});
        q.open();
        const QVariant mat = q.eof() ? QVariant(QMetaType(QMetaType::QString)) : q.value(0);
        q.close();
        kx::data::reabre(envio, {QStringLiteral("select * from P_ENVIO_ESOCIAL where 1 = 0"), {}});
        envio->append();
        envio->setValue(QStringLiteral("MAT"), mat);
    } else {
        kx::data::reabre(envio, {QStringLiteral("select * from P_ENVIO_ESOCIAL where cod_emp = :emp and "
                                                "tipo_evento = :evento and identificador = :ident"),
                                 {{QStringLiteral("emp"), m_empresa},
                                  {QStringLiteral("evento"), evento},
                                  {QStringLiteral("ident"), identificador}}});
        if (envio->isEmpty())
            envio->append();
        else
            envio->edit();
    }
    envio->setValue(QStringLiteral("TIPO_EVENTO"), evento);
    envio->setValue(QStringLiteral("DATA_EVENTO"), agora.date());
    envio->setValue(QStringLiteral("HORA_EVENTO"), agora.toString(QStringLiteral("HH:mm")));
    envio->setValue(QStringLiteral("NUM_RECIBO"), recibo.left(40));
    envio->setValue(QStringLiteral("NOME_ARQUIVO"), linha.nomeArquivo.left(60));
    envio->setValue(QStringLiteral("IDENTIFICADOR"), identificador);
    envio->setValue(QStringLiteral("DADOS"), linha.dados.left(300));
    envio->post();

    if (evento == QLatin1String("S-3000")) {
        // The excluded event's receipt goes: its kind and receipt open the data.
        const QStringList partes = linha.dados.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (partes.size() >= 2)
            executa(m_dm,
                    QStringLiteral("delete from P_ENVIO_ESOCIAL where cod_emp = :emp and tipo_evento = :tipo "
                                   "and NUM_RECIBO = :recibo"),
                    {{QStringLiteral("emp"), m_empresa},
                     {QStringLiteral("tipo"), partes[0]},
                     {QStringLiteral("recibo"), partes[1]}});
    }
    if (m_estado.Operacao == 2 && !porEvento(evento))
        executa(m_dm,
                QStringLiteral("delete from P_ENVIO_ESOCIAL where cod_emp = :emp and tipo_evento = :evento and "
                               "identificador = :ident"),
                {{QStringLiteral("emp"), m_empresa},
                 {QStringLiteral("evento"), evento},
                 {QStringLiteral("ident"), identificador}});
    if (evento == QLatin1String("S-2300")) {
        // Only an accepted start makes the registration known to the
        // government: from then on the remuneration names it.
        const QString cpf = SoNumeros(identificador);
        executa(m_dm,
                QStringLiteral("update P_FOLHA set IDEPE = 'S' where cod_emp = :emp and CAT > 700 and "
                               "(CPF = :cpf or CPF = :mascara)"),
                {{QStringLiteral("emp"), m_empresa},
                 {QStringLiteral("cpf"), cpf},
                 {QStringLiteral("mascara"), QStringLiteral("%1.%2.%3-%4")
                                                 .arg(cpf.mid(0, 3), cpf.mid(3, 3), cpf.mid(6, 3), cpf.mid(9, 2))}});
    }
    if (evento == QLatin1String("S-1299") || evento == QLatin1String("S-1298"))
        aplicaFolhaDoRecibo(m_dm, m_empresa, m_estado);
    if (evento == QLatin1String("S-2190")) {
        // The event's index in its list names its key in the selection.
        static const QRegularExpression indice(QStringLiteral("-(\\d+)\\.xml$"));
        const QRegularExpressionMatch m = indice.match(linha.nomeArquivo);
        const QStringList chaves = chavesDaLista(m_estado.ChavesSelecionadas, kLarguraMatricula);
        const int i = m.hasMatch() ? m.captured(1).toInt() : -1;
        if (i >= 0 && i < chaves.size())
            executa(m_dm,
                    QStringLiteral("update P_FOLHA set RECIBO_ESOCIAL = :recibo where cod_emp = :emp and MAT = :mat"),
                    {{QStringLiteral("recibo"), recibo.left(30)},
                     {QStringLiteral("emp"), m_empresa},
                     {QStringLiteral("mat"), chaves[i]}});
    }
    m_dm.Tran_Main->commitRetaining();
}

} // namespace kx::esocial
