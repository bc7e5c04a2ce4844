#include "fiscal/EfdDocumentos.h"

#include "common/SpedFile.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"

namespace kx::fiscal::efd {

QString valorPositivo(const QVariant &v)
{
    return valorPositivo(v.isNull() ? 0.0 : v.toDouble());
}

QString valorPositivo(double v)
{
    return v > 0 ? kx::sped::valorPadrao(v) : QStringLiteral("0,00");
}

QString valor(double v)
{
    return kx::sped::valorPadrao(v);
}

QString valorOuVazio(double v)
{
    return v > 0 ? kx::sped::valorPadrao(v) : QString();
}

QString quantidade(const QVariant &v)
{
    return v.isNull() ? QString() : kx::sped::valorGeral(v.toDouble());
}

QString digitosCfop(const QString &cfop)
{
    return SoNumeros(cfop);
}

bool cfopTermina(const QString &cfop, const char *final)
{
    return cfop.trimmed().mid(2, 3) == QLatin1String(final);
}

QString serieDaChave(const QString &chave)
{
    return chave.trimmed().mid(22, 3);
}

QString codigoParticipante(const QString &cpfCnpj)
{
    return PreparaSefip(cpfCnpj);
}

QString situacaoDocumento(const Execucao &e)
{
    const int codSit = e.opcoes().codSit;
    return codSit >= 0 ? QStringLiteral("%1").arg(codSit, 2, 10, QLatin1Char('0')) : QString();
}

QString indicadorFrete(const QString &cifFob)
{
    bool ok = false;
    const int v = cifFob.trimmed().toInt(&ok);
    return ok && v > 0 ? QString::number(v) : QStringLiteral("0");
}

QString dataDocumento(const QVariant &data)
{
    return kx::sped::data(data);
}

DocumentoEfd leDocumento(const Query &q)
{
    DocumentoEfd d;
    d.id = q.value(QStringLiteral("ID")).toLongLong();
    d.enf = q.asString(QStringLiteral("ENF"));
    d.snf = q.asString(QStringLiteral("SNF"));
    d.nnf = q.asString(QStringLiteral("NNF")).trimmed();
    d.chave = q.asString(QStringLiteral("CHAVE"));
    d.cifFob = q.asString(QStringLiteral("CIF_FOB"));
    d.data = q.value(QStringLiteral("DATA"));
    d.valorc = q.asDouble(QStringLiteral("VALORC"));
    d.participante = !q.isNull(QStringLiteral("PARTICIPANTE"));
    d.cpfCnpj = q.asString(QStringLiteral("CPF_CNPJ"));
    return d;
}

SerieAidf aidfObrigatoria(Execucao &e, const QString &enf, const QString &snf, const QString &registro)
{
    const SerieAidf s = serieAidf(enf, snf);
    if (!s.encontrada) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Information,
                                  QStringLiteral("ATENÇÃO!\nÉ obrigatorio cadastrar a AIDF para gerar o SPED ")
                                      + registro + QLatin1Char('.'));
        throw Interrompido(("série " + enf.trimmed() + " " + snf.trimmed() + " sem AIDF").toStdString());
    }
    e.modelo = s.modelo;
    return s;
}

LinhasPorDocumento::LinhasPorDocumento(const Execucao &e, const QString &sql, const QString &chave)
    : m_q(std::make_unique<Query>(DM->DB_Main, DM->Tran_Main))
{
    e.abreNoPeriodo(*m_q, sql);
    m_coluna = m_q->fieldIndex(chave);
}

bool LinhasPorDocumento::de(qint64 id)
{
    // What the previous document left unread is passed over.
    while (temLinha())
        m_q->next();
    m_id = id;
    return temLinha();
}

bool LinhasPorDocumento::temLinha() const
{
    return !m_q->eof() && m_q->value(m_coluna).toLongLong() == m_id;
}

} // namespace kx::fiscal::efd
