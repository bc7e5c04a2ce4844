#include "esocial/generation/CapturaRubricas.h"

#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "esocial/generation/EmpregadoreSocial.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/xml/ArvoreXml.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace kx::esocial {

namespace {

const QString kS1010 = QStringLiteral("S-1010");

// "ID", the inscription type, 14 digits, yyyyMMddHHmmss and a sequence of 5.
bool idDeEvento(const QString &id)
{
    static const QRegularExpression forma(QStringLiteral("^ID\\d{34}$"));
    return forma.match(id).hasMatch();
}

} // namespace

QStringList TCapturaRubricas::arquivos() const
{
    return QDir(m_pasta).entryList({QStringLiteral("*env-lot.xml")}, QDir::Files, QDir::Name);
}

void TCapturaRubricas::captura(const QString &empregadorDoId)
{
    rubricas.clear();
    ilegiveis.clear();
    const QDir pasta(m_pasta);
    for (const QString &nome : arquivos()) {
        QFile arquivo(pasta.filePath(nome));
        if (!arquivo.open(QIODevice::ReadOnly)) {
            ilegiveis << nome;
            continue;
        }
        const kx::xml::LeituraXml lote = kx::xml::leXml(arquivo.readAll());
        if (!lote.lida()) {
            ilegiveis << nome;
            continue;
        }
        for (const kx::xml::ElementoXml *evento : lote.raiz.todos(QStringLiteral("evtTabRubrica"))) {
            const QString id = evento->atributo(QStringLiteral("Id"));
            const kx::xml::ElementoXml *codigo = evento->procura(QStringLiteral("codRubr"), true);
            // Another employer's batch in the same folder is not this company's.
            if (!idDeEvento(id) || id.mid(2, 15) != empregadorDoId || !codigo || codigo->texto.trimmed().isEmpty())
                continue;
            const QDate dia(id.mid(17, 4).toInt(), id.mid(21, 2).toInt(), id.mid(23, 2).toInt());
            if (!dia.isValid())
                continue;
            rubricas.append({id, dia, id.mid(25, 2) + QLatin1Char(':') + id.mid(27, 2), codigo->texto.trimmed()});
        }
    }
}

QString empregadorDosIds(const QString &cpfCnpj)
{
    const std::optional<IdentificacaoEmpregador> empregador = identificaEmpregador(cpfCnpj);
    if (!empregador)
        return {};
    const bool cnpj = empregador->tpInsc == TTpInsc(0);
    return TpInscricaoParaTexto(empregador->tpInsc)
           + (cnpj ? empregador->nrInsc.left(8) : empregador->nrInsc).leftJustified(14, QLatin1Char('0'), true);
}

bool TGravaRubricasEnviadas::jaGravada(const QString &codigo) const
{
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select count(*) from P_ENVIO_ESOCIAL where COD_EMP = :emp and TIPO_EVENTO = :tipo "
                            "and IDENTIFICADOR = :codigo"));
    q.setParams({{QStringLiteral("emp"), m_empresa}, {QStringLiteral("tipo"), kS1010}, {QStringLiteral("codigo"), codigo}});
    q.open();
    return q.value(0).toInt() > 0;
}

QString TGravaRubricasEnviadas::descricaoDoItem(const QString &codigo) const
{
    // A branch sends the item's code with its suffix ("101-0002").
    const QString item = codigo.section(QLatin1Char('-'), 0, 0);
    if (item.isEmpty() || item.size() > 3)
        return {};
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select DESCRICAO from P_PTRD where CODCH = :codigo"));
    q.setParams({{QStringLiteral("codigo"), item}});
    q.open();
    return q.eof() ? QString() : q.asString(QStringLiteral("DESCRICAO")).trimmed();
}

int TGravaRubricasEnviadas::grava(const QList<RubricaCapturada> &rubricas)
{
    int gravadas = 0;
    Dataset *envio = m_dm.PS_ENVIO_ESOCIAL;
    for (const RubricaCapturada &r : rubricas) {
        const QString codigo = r.codRubr.left(30);
        if (jaGravada(codigo))
            continue;
        kx::data::reabre(envio, {QStringLiteral("select * from P_ENVIO_ESOCIAL where 1 = 0"), {}});
        envio->append();
        envio->setValue(QStringLiteral("TIPO_EVENTO"), kS1010);
        envio->setValue(QStringLiteral("DATA_EVENTO"), r.data);
        envio->setValue(QStringLiteral("HORA_EVENTO"), r.hora);
        envio->setValue(QStringLiteral("IDENTIFICADOR"), codigo);
        envio->setValue(QStringLiteral("DADOS"), (r.codRubr + QStringLiteral(" - ") + descricaoDoItem(r.codRubr)).left(300));
        envio->post();
        m_dm.Tran_Main->commitRetaining();
        ++gravadas;
    }
    return gravadas;
}

QString capturaRubricasEnviadas(TDM &dm, int empresa, const QString &cpfCnpj, const QString &razaoSocial,
                                const QString &pastaLotes)
{
    TCapturaRubricas captura(pastaLotes);
    if (captura.arquivos().isEmpty())
        return QStringLiteral("Nenhum arquivo adicinado");
    const QString empregador = empregadorDosIds(cpfCnpj);
    if (empregador.isEmpty())
        return mensagemDocumentoEmpresa(razaoSocial);
    captura.captura(empregador);
    TGravaRubricasEnviadas(dm, empresa).grava(captura.rubricas);
    QString mensagem = QStringLiteral("Rúbricas capturadas com sucesso");
    if (!captura.ilegiveis.isEmpty())
        mensagem += QStringLiteral("\r\n\r\nArquivos que não puderam ser lidos:\r\n")
                    + captura.ilegiveis.join(QStringLiteral("\r\n"));
    return mensagem;
}

} // namespace kx::esocial
