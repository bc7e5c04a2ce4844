#include "registers/OU_LotacaoRegras.h"

#include "common/UFuncoes.h"
#include "data/GravacaoComum.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/EditMask.h"
#include "registers/UEmpresasRegras.h"

namespace kx::registers {

namespace {

QString semPontuacao(const QString &texto)
{
    return PreparaSefip(texto).trimmed();
}

bool barraEm(const QString &texto, int posicao)
{
    return texto.size() >= posicao && texto.at(posicao - 1) == QLatin1Char('/');
}

} // namespace

TipoInscricao tipoInscricao(const QString &armazenado)
{
    const QString texto = armazenado.trimmed();
    const int digitos = int(semPontuacao(texto).size());
    if (digitos == 0)
        return TipoInscricao::Nenhum;
    if (digitos == 11)
        return TipoInscricao::CPF;
    if (digitos == 14 && barraEm(texto, 11))
        return TipoInscricao::CNPJ;
    if (digitos == 14 && barraEm(texto, 12))
        return TipoInscricao::CAEPF;
    return TipoInscricao::CNO;
}

QString mascaraInscricao(TipoInscricao tipo)
{
    switch (tipo) {
    case TipoInscricao::CPF:
        return QStringLiteral("000.000.000-00;1;_");
    case TipoInscricao::CNPJ:
        return QStringLiteral("00.000.000/0000-00;1;_");
    case TipoInscricao::CAEPF:
        return QStringLiteral("000.000.000/000-00;1;_");
    case TipoInscricao::CNO:
        return QStringLiteral("00.000.00.000/00;1;_");
    case TipoInscricao::Nenhum:
        break;
    }
    return QString();
}

QString formataInscricao(const QString &numero, TipoInscricao tipo)
{
    const kx::ui::EditMask m(mascaraInscricao(tipo));
    const QString digitos = semPontuacao(numero);
    if (m.isNull() || digitos.isEmpty())
        return digitos;
    return m.value(m.type(digitos));
}

bool inscricaoVazia(const QString &texto)
{
    static const QStringList vazias{QStringLiteral("  .   .   /    -  "), QStringLiteral("   .   .   -  "),
                                    QStringLiteral("   .   .   /   -  "), QStringLiteral("  .   .  .   /  ")};
    return texto.trimmed().isEmpty() || vazias.contains(texto) || soLiteraisDeMascara(texto);
}

ChecagemLotacao checaInscricaoLotacao(const QString &texto)
{
    ChecagemLotacao r;
    if (inscricaoVazia(texto)) {
        r.vazia = true;
        r.removeMascara = !texto.trimmed().isEmpty();
        return r;
    }
    if (texto.size() == 18 && !barraEm(texto, 11)) {
        if (!ValidaCNPJ14(semPontuacao(texto))) {
            r.valido = false;
            r.mensagem = QStringLiteral("CAEPF Inválido.");
        }
        return r;
    }
    // CPF and CNPJ as the company register checks them; other lengths (CNO) are not checked.
    const ChecagemInscricao c = checaInscricao(texto);
    r.valido = c.valido;
    r.mensagem = c.mensagem;
    return r;
}

QString tpLotacaoPadrao(const QString &ativi, const QString &fpas)
{
    const QString grupo = ativi.left(2);
    if (grupo == QLatin1String("41") || grupo == QLatin1String("42") || grupo == QLatin1String("43"))
        return QStringLiteral("02");
    if (fpas.trimmed() == QLatin1String("868"))
        return QStringLiteral("24");
    return QStringLiteral("01");
}

kx::data::ConsultaSql consultaLotacoes(const QVariant &codEmp)
{
    return {QStringLiteral("select * from O_Lotacao where cod_emp = :emp ORDER BY codlotacao"),
            {{QStringLiteral("emp"), codEmp}}};
}

int itemInscricaoLotacao(const QString &armazenado)
{
    const QString texto = armazenado.trimmed();
    if (semPontuacao(texto).size() != 14)
        return 2;
    if (barraEm(texto, 11))
        return 0;
    if (barraEm(texto, 12))
        return 1;
    return -1;
}

bool abreLotacoes(TDM &dm)
{
    Dataset *emp = dm.OS_Empresas;
    const QVariant codEmp = emp->value(QStringLiteral("COD_EMP"));
    Dataset *lot = dm.OS_Lotacao;
    kx::data::reabre(lot, consultaLotacoes(codEmp));
    bool criou = false;
    // Another desk opening the same company may be making the same row.
    if (lot->isEmpty())
        criou = kx::data::incluiComoAsOutrasMesas(
            lot, {{QStringLiteral("CODLOTACAO"), codEmp.toString()},
                  {QStringLiteral("TPLOTACAO"), tpLotacaoPadrao(emp->field(QStringLiteral("ATIVI"))->asString(),
                                                                emp->field(QStringLiteral("FPAS"))->asString())},
                  {QStringLiteral("NRINSC"), emp->field(QStringLiteral("CPF_CNPJ"))->asString()}});
    dm.Tran_Main->commitRetaining();
    lot->first();
    return criou;
}

} // namespace kx::registers
