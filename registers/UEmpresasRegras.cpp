#include "registers/UEmpresasRegras.h"

#include "common/DocumentValidation.h"
#include "common/TextRoutines.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace kx::registers {

namespace {

const QString Letras = QStringLiteral("NYPRCM");

bool grupoCompleto(const QString &texto, int de, int ate)
{
    for (int i = de - 1; i < ate; ++i) {
        const QChar c = texto.at(i);
        if (c.isSpace() || c == QLatin1Char('_'))
            return false;
    }
    return true;
}

bool existe(Database *db, Transaction *tr, const QString &sql, const QVariant &codEmp)
{
    Query q(db, tr);
    q.setSql(sql);
    q.setParam(QStringLiteral("emp"), codEmp);
    q.open();
    const bool achou = !q.eof();
    q.close();
    return achou;
}

} // namespace

QString recusaGravacao(const QString &codTrib, const QString &codSn)
{
    const QString trib = codTrib.trimmed();
    if (trib == QLatin1String("Y") && codSn.trimmed().isEmpty())
        return MsgSemCodigoSimples;
    if (trib.isEmpty())
        return MsgSemTributacao;
    return {};
}

QString letraTributacao(int item)
{
    return item >= 0 && item < Letras.size() ? QString(Letras.at(item)) : QString();
}

int itemTributacao(const QString &letra)
{
    const QString l = letra.trimmed();
    return l.size() == 1 ? int(Letras.indexOf(l)) : -1;
}

bool semTomadorComoCCusto(const QString &codRec)
{
    const QString c = codRec.trimmed();
    return c == QLatin1String("150") || c == QLatin1String("155");
}

bool divideCnpj(const QString &cpfCnpj, QString &cnpj1, QString &cnpj2)
{
    const QString t = cpfCnpj.trimmed();
    if (t.size() != 18)
        return false;
    cnpj1 = t.left(10);
    cnpj2 = t.mid(11, 4);
    return true;
}

bool soLiteraisDeMascara(const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return false;
    for (QChar c : texto)
        if (c.isLetterOrNumber())
            return false;
    return true;
}

ChecagemInscricao checaInscricao(const QString &texto)
{
    ChecagemInscricao r;
    if (soLiteraisDeMascara(texto)) {
        r.removeMascara = true;
        return r;
    }
    if (texto.size() == 14 && grupoCompleto(texto, 1, 3) && grupoCompleto(texto, 5, 7)
        && grupoCompleto(texto, 9, 11) && grupoCompleto(texto, 13, 14)) {
        r.documento = ChecagemInscricao::Documento::CPF;
        r.valido = ValidaCPF(PreparaSefip(texto));
        if (!r.valido)
            r.mensagem = QStringLiteral("CPF Inválido.");
    } else if (texto.size() == 18 && grupoCompleto(texto, 1, 2) && grupoCompleto(texto, 4, 6)
               && grupoCompleto(texto, 8, 10) && grupoCompleto(texto, 12, 15) && grupoCompleto(texto, 17, 18)) {
        r.documento = ChecagemInscricao::Documento::CNPJ;
        r.valido = ValidaCNPJ(PreparaSefip(texto));
        if (!r.valido)
            r.mensagem = QStringLiteral("CNPJ Inválido.");
    }
    return r;
}

QString mascaraSemSufixo(const QString &mascara)
{
    const QString m = mascara.trimmed();
    return m.endsWith(QLatin1String("-9")) ? m.left(m.size() - 2) : m;
}

DecisaoMascara guardaMascara(const EstadoMascara &e, kx::ui::DialogService &dialogos)
{
    using kx::ui::Button;
    using kx::ui::MessageKind;
    DecisaoMascara d;
    const QString anterior = e.anterior.trimmed();
    const QString nova = e.digitada.trimmed();
    if (anterior == nova)
        return d;
    auto fica = [&d](const QString &m) {
        d.altera = true;
        d.mascara = m;
    };
    if (!e.temPlano) {
        fica(mascaraSemSufixo(nova));
    } else if (e.gravada.trimmed().isEmpty()) {
        fica(mascaraSemSufixo(anterior));
    } else if (e.temLancamentos) {
        // A refusal stands: the stored mask is kept even when the old one was blank.
        dialogos.message(MessageKind::Warning, MsgMascaraComLancamentos);
        return d;
    } else {
        if (dialogos.ask(MessageKind::Confirmation, PerguntaMascara1, Button::Yes | Button::No) != Button::Yes)
            return d;
        if (dialogos.ask(MessageKind::Confirmation, PerguntaMascara2, Button::Yes | Button::No) == Button::Yes)
            fica(mascaraSemSufixo(nova));
        else
            fica(mascaraSemSufixo(anterior));
    }
    if (anterior.isEmpty())
        fica(nova);
    return d;
}

bool empresaTemPlano(Database *db, Transaction *tr, const QVariant &codEmp)
{
    return existe(db, tr, QStringLiteral("select first 1 1 from C_PLANO where cod_emp = :emp"), codEmp);
}

bool empresaTemLancamentos(Database *db, Transaction *tr, const QVariant &codEmp)
{
    return existe(db, tr, QStringLiteral("select first 1 1 from C_LANCAMENTOS where cod_emp = :emp"), codEmp);
}

QStringList tabelasComDadosDaEmpresa(Database *db, Transaction *tr, const QVariant &codEmp)
{
    // Table names come from the database's own catalogue, never from the user.
    QStringList tabelas;
    {
        Query q(db, tr);
        q.setSql(QStringLiteral(
            "select trim(f.rdb$relation_name) from rdb$relation_fields f "
            "join rdb$relations r on r.rdb$relation_name = f.rdb$relation_name "
            "where f.rdb$field_name = 'COD_EMP' and coalesce(r.rdb$system_flag, 0) = 0 "
            "and r.rdb$view_blr is null and f.rdb$relation_name <> 'O_EMPRESA' "
            "order by 1"));
        q.open();
        while (!q.eof()) {
            tabelas << q.value(0).toString().trimmed();
            q.next();
        }
        q.close();
    }
    QStringList comDados;
    for (const QString &t : tabelas)
        if (existe(db, tr, QStringLiteral("select first 1 1 from %1 where cod_emp = :emp").arg(t), codEmp))
            comDados << t;
    return comDados;
}

QString mensagemExclusaoRecusada(const QStringList &tabelas)
{
    return QStringLiteral("Esta empresa não pode ser excluída: ainda há registros dela nas tabelas\r\n%1.\r\n"
                          "Exclua ou transfira esses registros antes de excluir a empresa.")
        .arg(tabelas.join(QStringLiteral(", ")));
}

} // namespace kx::registers

namespace kx::registers {

const QStringList &linhasClassificacao()
{
    static const QStringList linhas{
        QStringLiteral("01 Empresa enquadrada no regime de tributação Simples Nacional com tributação previdenciária "
                       "substituída"),
        QStringLiteral("02 Empresa enquadrada no regime de tributação Simples Nacional com tributação previdenciária "
                       "não substituída"),
        QStringLiteral("03 Empresa enquadrada no regime de tributação Simples Nacional com tributação previdenciária "
                       "substituída e não substituída"),
        QStringLiteral("04 MEI - Micro Empreendedor Individual"),
        QStringLiteral("06 Agroindústria"),
        QStringLiteral("07 Produtor Rural Pessoa Jurídica"),
        QStringLiteral("08 Consórcio Simplificado de Produtores Rurais"),
        QStringLiteral("09 Órgão Gestor de Mão de Obra"),
        QStringLiteral("10 Entidade Sindical a que se refere a Lei 12.023/2009"),
        QStringLiteral("11 Associação Desportiva que mantém Clube de Futebol Profissional"),
        QStringLiteral("13 Banco, caixa econômica, sociedade de crédito, financiamento e investimento e demais "
                       "empresas relacionadas no parágrafo 1º do art. 22 da Lei 8.212./91"),
        QStringLiteral("14 Sindicatos em geral, exceto aquele classificado no código [10]"),
        QStringLiteral("21 Pessoa Física, exceto Segurado Especial"),
        QStringLiteral("22 Segurado Especial, inclusive quando for empregador doméstico"),
        QStringLiteral("60 Missão Diplomática ou Repartição Consular de carreira estrangeira"),
        QStringLiteral("70 Empresa de que trata o Decreto 5.436/2005"),
        QStringLiteral("80 Entidade Beneficente de Assistência Social isenta de contribuições sociais"),
        QStringLiteral("85 Administração Direta da União, Estados, Distrito Federal e Municípíos; Autarquias e "
                       "Fundações Públicas"),
        QStringLiteral("99 Pessoas Jurídicas em Geral"),
    };
    return linhas;
}

QString linhaClassificacao(const QString &codigo)
{
    const QString c = codigo.trimmed();
    if (c.size() != 2)
        return {};
    for (const QString &l : linhasClassificacao())
        if (l.startsWith(c + QLatin1Char(' ')))
            return l;
    return {};
}

VisibilidadeFiscal visibilidadeFiscal(const QString &codTrib, bool icms, bool iss)
{
    const QString t = codTrib.trimmed();
    VisibilidadeFiscal v;
    v.presumido = t == QLatin1String("P");
    v.simples = t == QLatin1String("Y");
    v.porteERegimeIcms = icms;
    v.presumidoComercio = icms && v.presumido;
    v.presumidoServico = iss && v.presumido;
    return v;
}

} // namespace kx::registers

namespace kx::registers {

const QStringList &itensPonto()
{
    static const QStringList itens{
        QStringLiteral("00 - Somente para Empresas sem Vínculos (Rais Negativa)"),
        QStringLiteral("01 - Estabelecimento não adotou sistema de controle de ponto porque  em  nenhum  mês  do  "
                       "ano-base  possuía  mais  de  10 trabalhadores celetistas ativos"),
        QStringLiteral("02 - Estabelecimento adotou sistema manual"),
        QStringLiteral("03 - Estabelecimento adotou sistema mecânico"),
        QStringLiteral("04 - Estabelecimento adotou Sistema de Registro Eletrônico de Ponto - SREP (Portaria "
                       "1.510/2009)"),
        QStringLiteral("05 - Estabelecimento adotou sistema não eletrônico alternativo previsto no art.1º da Portaria "
                       "373/2011"),
        QStringLiteral("06 - Estabelecimento adotou sistema eletrônico alternativo previsto na Portaria 373/2011"),
    };
    return itens;
}

int itemPonto(const QString &ponto)
{
    bool ok = false;
    const int item = ponto.trimmed().toInt(&ok);
    return ok && item >= 0 && item < itensPonto().size() ? item : -1;
}

QString codigoPonto(int item)
{
    return item >= 0 && item < itensPonto().size() ? QStringLiteral("%1").arg(item, 2, 10, QLatin1Char('0'))
                                                     : QString();
}

namespace {

bool vazio(Dataset *ds, const char *campo)
{
    const Field *f = ds->findField(QString::fromLatin1(campo));
    return !f || f->isNull() || f->asString().trimmed().isEmpty();
}

bool localizaCnae(Dataset *emp, Dataset *cnae)
{
    const QString ativi = emp->field(QStringLiteral("ATIVI"))->asString().trimmed();
    return !ativi.isEmpty() && cnae->isOpen() && cnae->locate(QStringLiteral("COD_CNAE"), ativi);
}

} // namespace

void sugereRiscoDoCnae(Dataset *emp, Dataset *cnae)
{
    if (localizaCnae(emp, cnae) && vazio(emp, "PAT"))
        emp->setValue(QStringLiteral("PAT"), cnae->value(QStringLiteral("GRISCO")));
}

void sugereTerceirosDoFpas(Dataset *emp, Dataset *fpas)
{
    const QString cod = emp->field(QStringLiteral("FPAS"))->asString().trimmed();
    if (!cod.isEmpty() && fpas->isOpen() && fpas->locate(QStringLiteral("COD_FPAS"), cod))
        emp->setValue(QStringLiteral("CODTER"), fpas->value(QStringLiteral("COD_TERC")));
}

void sugereValoresPessoal(Dataset *emp, Dataset *cnae)
{
    if (localizaCnae(emp, cnae)) {
        if (vazio(emp, "FPAS"))
            emp->setValue(QStringLiteral("FPAS"), cnae->value(QStringLiteral("FPAS")));
        if (vazio(emp, "PAT"))
            emp->setValue(QStringLiteral("PAT"), cnae->value(QStringLiteral("RAT")));
    }
    if (vazio(emp, "FAP") && emp->field(QStringLiteral("COD_TRIB"))->asString().trimmed() == QLatin1String("Y"))
        emp->setValue(QStringLiteral("FAP"), 1);
}

QByteArray logotipoDeArquivo(const QString &caminho)
{
    const QString nome = caminho.toUpper();
    const char *formato = nome.endsWith(QLatin1String("BMP")) ? "BMP"
        : nome.endsWith(QLatin1String("JPG"))                 ? "JPG"
                                                              : nullptr;
    QImage imagem;
    if (!formato || !imagem.load(caminho, formato))
        return {};
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "BMP");
    return bmp;
}

} // namespace kx::registers
